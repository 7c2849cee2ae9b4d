// The demo's page in a real headless Chromium, driven through ChromeDriver
// (WebDriver over HTTP on the loopback): the page opens from the file
// system, the browser logs no error while it loads, and every picture is
// loaded and shown at a size above zero.
//
// The page is SUITE_DEMO_PAGE. Chromium and ChromeDriver are found on PATH
// (or given as SUITE_CHROMIUM and SUITE_CHROMEDRIVER). Without them the test
// is skipped, unless SUITE_REQUIRE_BROWSER is set (as .ci/run sets it): then
// it fails.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr ? v : "";
}

// `name` on PATH, or the setting `setting` when it is given.
std::optional<fs::path> Find(const char* setting, const char* name) {
  if (std::string given = Env(setting); !given.empty()) {
    if (fs::exists(given)) return fs::path(given);
    return std::nullopt;
  }
  std::string path = Env("PATH");
  for (std::size_t start = 0; start <= path.size();) {
    std::size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    fs::path candidate = fs::path(path.substr(start, end - start)) / name;
    if (end > start && access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return std::nullopt;
}

// A free port on the loopback, as the system hands one out.
int FreePort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  int port = 0;
  if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0) {
    port = ntohs(a.sin_port);
  }
  close(fd);
  return port;
}

struct Reply {
  int status = 0;  // 0: no answer
  std::string body;
};

// One HTTP/1.1 request to 127.0.0.1:port, the connection closed after it.
Reply Http(int port, const std::string& method, const std::string& path, const std::string& body = "") {
  Reply r;
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return r;
  timeval timeout{60, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    close(fd);
    return r;
  }
  std::string request = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                        "\r\nConnection: close\r\nContent-Type: application/json\r\nContent-Length: " +
                        std::to_string(body.size()) + "\r\n\r\n" + body;
  for (std::size_t sent = 0; sent < request.size();) {
    ssize_t n = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) {
      close(fd);
      return r;
    }
    sent += static_cast<std::size_t>(n);
  }
  // The reply ends at its length (or its last chunk): the driver may keep
  // the connection open.
  std::string all;
  char buf[8192];
  auto complete = [&] {
    std::size_t head = all.find("\r\n\r\n");
    if (head == std::string::npos) return false;
    std::string headers = all.substr(0, head);
    for (char& c : headers) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (std::size_t at = headers.find("content-length:"); at != std::string::npos) {
      return all.size() - head - 4 >= std::stoul(headers.substr(at + 15));
    }
    if (headers.find("transfer-encoding: chunked") != std::string::npos) {
      return all.find("\r\n0\r\n\r\n", head) != std::string::npos;
    }
    return false;
  };
  while (!complete()) {
    ssize_t n = recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    all.append(buf, static_cast<std::size_t>(n));
  }
  close(fd);
  std::size_t head = all.find("\r\n\r\n");
  if (all.rfind("HTTP/1.", 0) != 0 || head == std::string::npos) return r;
  r.status = std::atoi(all.c_str() + all.find(' ') + 1);
  r.body = all.substr(head + 4);
  std::string headers = all.substr(0, head);
  for (char& c : headers) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (headers.find("transfer-encoding: chunked") != std::string::npos) {  // joined back from its chunks
    std::string joined;
    for (std::size_t at = 0; at < r.body.size();) {
      std::size_t eol = r.body.find("\r\n", at);
      if (eol == std::string::npos) break;
      std::size_t size = std::stoul(r.body.substr(at, eol - at), nullptr, 16);
      if (size == 0) break;
      joined += r.body.substr(eol + 2, size);
      at = eol + 2 + size + 2;
    }
    r.body = joined;
  }
  return r;
}

// The string member `key` of a JSON reply (escapes of quotes and
// backslashes undone); empty when absent.
std::string JsonString(const std::string& json, const std::string& key) {
  std::size_t at = json.find("\"" + key + "\":\"");
  if (at == std::string::npos) return "";
  std::string out;
  for (std::size_t i = at + key.size() + 4; i < json.size() && json[i] != '"'; ++i) {
    if (json[i] == '\\' && i + 1 < json.size()) ++i;
    out += json[i];
  }
  return out;
}

std::string JsonQuote(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + "\"";
}

// ChromeDriver started on a free port, ended with the test.
class Driver {
 public:
  explicit Driver(const fs::path& program, const fs::path& log) {
    port_ = FreePort();
    std::string portArg = "--port=" + std::to_string(port_);
    std::string logArg = "--log-path=" + log.string();
    std::vector<char*> argv = {const_cast<char*>(program.c_str()), portArg.data(), logArg.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Driver() {
    if (!session_.empty()) Http(port_, "DELETE", "/session/" + session_);
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool Ready() {
    for (int i = 0; pid_ > 0 && i < 200; ++i) {
      if (Http(port_, "GET", "/status").body.find("\"ready\":true") != std::string::npos) return true;
      usleep(100000);
    }
    return false;
  }
  Reply Post(const std::string& path, const std::string& body) {
    return Http(port_, "POST", path.empty() ? "/session" : "/session/" + session_ + path, body);
  }
  void SetSession(std::string id) { session_ = std::move(id); }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  std::string session_;
};

// What the page says of itself once loaded: the pictures, each with its
// state; "bad" names every picture not shown.
constexpr char kPictures[] = R"(
const imgs = Array.from(document.images);
const bad = imgs.filter(i => !(i.complete && i.naturalWidth > 0 && i.naturalHeight > 0 &&
                               i.getBoundingClientRect().width > 0 && i.getBoundingClientRect().height > 0));
return 'state=' + document.readyState + ' sections=' + document.querySelectorAll('section').length +
       ' pictures=' + imgs.length + ' bad=' + bad.length + ' ' + bad.map(i => i.getAttribute('src')).join(' ');
)";

TEST(DemoPage, LoadsWithoutErrorsAndShowsEveryPicture) {
  const fs::path page = Env("SUITE_DEMO_PAGE");
  ASSERT_TRUE(fs::exists(page)) << "no page at " << page << ": the test suite_demo.run writes it";
  std::optional<fs::path> chromium = Find("SUITE_CHROMIUM", "chromium");
  std::optional<fs::path> chromedriver = Find("SUITE_CHROMEDRIVER", "chromedriver");
  if (!chromium || !chromedriver) {
    std::string missing = std::string(chromium ? "" : "chromium ") + (chromedriver ? "" : "chromedriver");
    if (!Env("SUITE_REQUIRE_BROWSER").empty()) FAIL() << "no browser to check the page with: " << missing;
    GTEST_SKIP() << "no browser to check the page with (" << missing
                 << "not found; install the Debian packages chromium and chromium-driver)";
  }

  const fs::path work = fs::path(page).parent_path().parent_path() / "browser";
  fs::remove_all(work);
  fs::create_directories(work / "profile");
  Driver driver(*chromedriver, work / "chromedriver.log");
  ASSERT_TRUE(driver.Ready()) << "chromedriver did not answer; see " << (work / "chromedriver.log");

  // The flags this closed machine needs: no network of Chromium's own, a
  // fresh profile; no sandbox only for root, where it will not start.
  std::string args = JsonQuote("--headless") + "," + JsonQuote("--disable-gpu") + "," + JsonQuote("--disable-quic") +
                     "," + JsonQuote("--no-first-run") + "," + JsonQuote("--disable-background-networking") + "," +
                     JsonQuote("--disable-component-update") + "," + JsonQuote("--disable-sync") + "," +
                     JsonQuote("--window-size=1280,1024") + "," +
                     JsonQuote("--user-data-dir=" + (work / "profile").string());
  if (geteuid() == 0) args += "," + JsonQuote("--no-sandbox");
  Reply session = driver.Post("", R"({"capabilities":{"alwaysMatch":{"goog:loggingPrefs":{"browser":"ALL"},)"
                                  R"("goog:chromeOptions":{"binary":)" +
                                      JsonQuote(chromium->string()) + ",\"args\":[" + args + "]}}}}");
  ASSERT_EQ(session.status, 200) << session.body;
  std::string id = JsonString(session.body, "sessionId");
  ASSERT_FALSE(id.empty()) << session.body;
  driver.SetSession(id);

  const std::string url = "file://" + fs::absolute(page).string();
  Reply opened = driver.Post("/url", "{\"url\":" + JsonQuote(url) + "}");
  ASSERT_EQ(opened.status, 200) << opened.body;
  Reply pictures = driver.Post("/execute/sync", "{\"script\":" + JsonQuote(kPictures) + ",\"args\":[]}");
  ASSERT_EQ(pictures.status, 200) << pictures.body;
  std::string state = JsonString(pictures.body, "value");
  EXPECT_NE(state.find("state=complete"), std::string::npos) << state;
  EXPECT_NE(state.find(" bad=0 "), std::string::npos) << "pictures not shown: " << state;
  EXPECT_EQ(state.find(" pictures=0 "), std::string::npos) << "the page shows no picture: " << state;
  EXPECT_EQ(state.find(" sections=0 "), std::string::npos) << state;

  // The browser's log of the load: no error (a file that did not load, a
  // script that failed).
  Reply log = driver.Post("/se/log", R"({"type":"browser"})");
  ASSERT_EQ(log.status, 200) << log.body;
  EXPECT_EQ(log.body.find("\"SEVERE\""), std::string::npos) << log.body;
  std::cout << "Checked in " << chromium->string() << ": " << url << "\n  " << state << '\n';
}

}  // namespace
