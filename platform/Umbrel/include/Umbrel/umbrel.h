// The host's drawing element model: one include for all of it.
//  records.h  stored record layouts, kind codes, flag bits, piece records
//  attr.h     the drawing's attribute record
//  object.h   UMBREL, the object tree, element classes, the change journal
//  extdata.h  extension data and contour data
//  hikiln.h   leader data of annotation groups
//  point_kind.h  the kinds of point mark and their sizes
//  select.h   selection at a point and in an area
//  cut.h      cutting elements by an outline
//  svg.h      an SVG picture of a page
#pragma once

#include "Umbrel/records.h"
#include "Umbrel/attr.h"
#include "Umbrel/object.h"
#include "Umbrel/extdata.h"
#include "Umbrel/hikiln.h"
#include "Umbrel/point_kind.h"
#include "Umbrel/select.h"
#include "Umbrel/cut.h"
#include "Umbrel/svg.h"
