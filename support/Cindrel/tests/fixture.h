// The host as the result-book program and window meet it: the current part
// system with its record database, the survey points of works, the form
// folder with result-book forms, and a part of type 2383.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "Abrol/testing.h"
#include "Bantrel/testing.h"
#include "Cindrel/cindrel.h"
#include "Falvor/testing.h"
#include "Pendrel/app.h"
#include "Pendrel/part_system.h"
#include "Pendrel/testing.h"
#include "Tovrel/testing.h"
#include "Umvar/testing.h"
#include "win/files.h"
#include "win/testing.h"

class ResultBookHost : public ::testing::Test {
 protected:
  void SetUp() override {
    bantrel::Reset();
    falvor::Reset();
    tovrel::Reset();
    umvar::ResetRecords();
    pendrel::ResetRecords();
    win::ResetMessageBoxes();
    abrol::SetDefSKTI(1);
    app.SetPartSysNo(2);
    KorvaSysData data;
    data.m_nSysNo = 2;
    data.m_hDatabase = &handle;
    app.SetPartSysData(data);
    folder = win::CreateTempFolder("cindrel");
    umvar::SetFormFolder(folder);
  }
  void TearDown() override {
    umvar::SetFormFolder("");
    std::filesystem::remove_all(folder);
    bantrel::Reset();
    falvor::Reset();
    tovrel::Reset();
  }

  // A form of kind 2383 whose table 1001 holds `rows` rows a page.
  void AddForm(const std::string& name, int rows) {
    std::filesystem::create_directories(folder + "/2383");
    std::ofstream out(folder + "/2383/" + name, std::ios::binary);
    out << "FORM,210,297,成果簿\r\nFIELD,1,60,12,5\r\nFIELD,2,170,12,3.5\r\n"
        << "TABLE,1001," << rows << ",10,40,8\r\n"
        << "COLUMN,1001,3,10,15,番号\r\nCOLUMN,1001,4,25,40,点名\r\n"
        << "COLUMN,1001,5,65,40,X\r\nCOLUMN,1001,6,105,40,Y\r\nCOLUMN,1001,7,145,10,種\r\n";
  }
  // A record of `work` with point number `no` (8 bytes), name and kind.
  void AddPoint(LONG work, const char* no, const char* name, double x, double y, BYTE kind = SVYPT_KIND_AVERAGE) {
    SVYPT_REC rec{};
    std::memcpy(rec.ptNo, no, std::min<std::size_t>(std::strlen(no), sizeof rec.ptNo));
    std::memcpy(rec.ptName, name, std::min<std::size_t>(std::strlen(name), sizeof rec.ptName));
    rec.kind = kind;
    rec.xyz[0] = x;
    rec.xyz[1] = y;
    bantrel::AddRecord(&handle, work, rec);
  }
  // `count` points of `work`, P001.., named "点1"...
  void AddPoints(LONG work, int count) {
    for (int i = 1; i <= count; ++i) {
      char no[16], name[16];
      std::snprintf(no, sizeof no, "P%03d", i);
      std::snprintf(name, sizeof name, "点%d", i);
      AddPoint(work, no, name, 100.0 + i, -50.0 - i);
    }
  }
  static EltrinData Part(LONG work, char kind) {
    EltrinData part;
    SVY02383_FIX fix{work, kind, {}};
    part.PutF(fix);
    part.SetRecNo(5);
    part.SetName("区画A");
    part.SetMemo("備考");
    return part;
  }

  int handle = 0;
  CKApp app;
  // The current part system's data, as the application keeps it.
  KorvaSysData& System() { return *app.GetPartSysData(2); }
  std::string folder;
};
