/*
 * Checks which addresses are passed on for opening, and how a file picker deals with a chooser
 * that runs as a program of its own. Shell scripts in a temporary folder take the chooser's place,
 * so their output and exit code decide the answer. The picker has to be updated again and again
 * until it closes, which the tests do in a loop.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/platform/link_opener.h"
#include "engine/platform/temporary_folder.h"
#include "engine/platform/zenity_file_picker.h"

namespace kavit {
namespace {

TEST(LinkOpener, OpensOnlyWebAddresses) {
  struct : LinkOpener {
    // Succeeds whatever it is given, so the result of Open shows only whether the address was let
    // through.
    bool Launch(const std::string&) override { return true; }
  } opener;
  for (const char* url : {"https://example.org/a?b=c", "HTTP://example.org"}) EXPECT_TRUE(opener.Open(url)) << url;
  for (const char* url : {"", "https://", "file:///etc/passwd", "--help", "httpx://a", "https://a b", "http://a\n"}) {
    EXPECT_FALSE(opener.Open(url)) << url;
  }
}

/// Picks with a shell script standing in for the chooser.
std::optional<Path> PickWith(const std::string& script) {
  const TemporaryFolder folder;
  // With no script there is no file either, which tests a chooser that cannot be started.
  if (!script.empty()) {
    WriteFileAtomically(folder / "chooser", "#!/bin/sh\n" + script);
    std::filesystem::permissions(folder / "chooser", std::filesystem::perms::owner_all);
  }
  ZenityFilePicker picker(folder / "chooser");
  // A value that no script here prints, so a callback that never came is not mistaken for an empty
  // answer.
  std::optional<Path> answer = "unanswered";
  picker.Pick({"$(a); 'b'", {".png"}}, [&](const std::optional<Path>& path) { answer = path; });
  for (; picker.IsOpen(); std::this_thread::yield()) picker.Update();
  return answer;
}

TEST(FilePicker, PassesItsArgumentsUntouchedAndAnswersOnce) {
  // A shell would have run $(a) and eaten the quotes. The one ending is offered in both small and
  // capital letters.
  EXPECT_EQ(PickWith(R"(echo "$2|$3")"), Path("--title=$(a); 'b'|--file-filter=*.png *.PNG"));
  // The exit code outweighs the printed text.
  EXPECT_EQ(PickWith("echo cancelled; exit 1"), std::nullopt);
  EXPECT_EQ(PickWith(""), std::nullopt);
}

// A chooser left open behind the game's window must not make the button that asks for another do nothing.
TEST(FilePicker, AskingAgainReplacesTheOpenChooser) {
  const TemporaryFolder folder;
  // With exec, sleep takes over the shell's process, so stopping the process that was started
  // stops the sleeper too.
  WriteFileAtomically(folder / "chooser", "#!/bin/sh\ncase \"$2\" in *first*) exec sleep 60;; esac\necho second\n");
  std::filesystem::permissions(folder / "chooser", std::filesystem::perms::owner_all);
  ZenityFilePicker picker(folder / "chooser");
  std::vector<std::string> answers;
  const auto note = [&](const std::optional<Path>& path) { answers.push_back(path ? path->string() : "none"); };

  picker.Pick({"first", {}}, note);
  picker.Update();
  picker.Pick({"again", {}}, note);
  // Well short of the 60 seconds the first script sleeps, so waiting for it fails the test.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (picker.IsOpen() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::yield();
    picker.Update();
  }
  // The replaced chooser gives no answer at all, not even "none".
  EXPECT_EQ(answers, std::vector<std::string>{"second"});
}

}  // namespace
}  // namespace kavit
