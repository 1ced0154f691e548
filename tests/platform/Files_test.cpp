/*
 * Tests the platform file helpers against real files, folders and symbolic links made in a
 * temporary directory for each test. The helpers are DirectoryExists, FileExists,
 * ForceDirectories, SaveUnderFreeName and the ExeFolder override. SaveUnderFreeName is tried for
 * each kind of entry already at the first name and under both TakenBy modes. Each run checks what
 * was saved or thrown, that the existing entry is untouched, and that no temporary file remains.
 */
#include "platform/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fstream>
#include <functional>
#include <iterator>

#include "core/Errors.h"

namespace pintoola {
namespace {

class FilesTest : public ::testing::Test {
 protected:
  // Each test gets its own directory, which QTemporaryDir deletes when the fixture is destroyed.
  QTemporaryDir dir;
  std::string Path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }
};

TEST_F(FilesTest, DirectoryExistsTellsFoldersFromFilesAndMissingPaths) {
  std::ofstream(Path("plain")) << "x";
  // A link to the test directory itself, so DirectoryExists must follow links to folders.
  ASSERT_EQ(symlink(dir.path().toStdString().c_str(), Path("link").c_str()), 0);
  // A link whose target never exists, so following it finds nothing.
  ASSERT_EQ(symlink(Path("nowhere").c_str(), Path("dangling").c_str()), 0);
  EXPECT_TRUE(DirectoryExists(dir.path().toStdString()));
  EXPECT_TRUE(DirectoryExists(Path("link")));
  EXPECT_FALSE(DirectoryExists(Path("plain")));
  EXPECT_FALSE(DirectoryExists(Path("missing")));
  EXPECT_FALSE(DirectoryExists(Path("dangling")));
  // A path whose parent is a plain file can never be a folder.
  EXPECT_FALSE(DirectoryExists(Path("plain/below")));
}

TEST_F(FilesTest, ForceDirectoriesCreatesEveryMissingLevel) {
  EXPECT_TRUE(ForceDirectories(Path("a/b/c/")));
  EXPECT_TRUE(DirectoryExists(Path("a/b/c")));
  EXPECT_TRUE(ForceDirectories(Path("a/b")));  // already there
  EXPECT_TRUE(ForceDirectories("/"));
  EXPECT_TRUE(ForceDirectories("ab"));  // fewer than three characters: nothing to do
}

TEST_F(FilesTest, ForceDirectoriesFailsWhenAFileIsInTheWay) {
  std::ofstream(Path("Projects")) << "not a folder";
  // A file already at the path counts as failure, not as an existing level.
  EXPECT_FALSE(ForceDirectories(Path("Projects")));
  EXPECT_FALSE(ForceDirectories(Path("Projects/deeper")));
  // The failed calls must leave the file's contents as they were.
  std::ifstream kept(Path("Projects"));
  std::string text;
  std::getline(kept, text);
  EXPECT_EQ(text, "not a folder");
}

TEST_F(FilesTest, FileExistsIsFalseForFolders) {
  std::ofstream(Path("f.bmp")) << "x";
  ASSERT_EQ(mkdir(Path("d.bmp").c_str(), 0777), 0);
  EXPECT_TRUE(FileExists(Path("f.bmp")));
  EXPECT_FALSE(FileExists(Path("d.bmp")));
  EXPECT_FALSE(FileExists(Path("none.bmp")));
}

std::string Contents(const std::string& path) {
  std::ifstream file(path);
  // Reads the whole file; a missing file gives an empty string.
  return std::string(std::istreambuf_iterator<char>(file), {});
}

TEST_F(FilesTest, SaveUnderFreeNamePassesOverWhatTakesANameAndNeverWritesThroughIt) {
  // What lies at page.bmp before the save, and whether a file, counted as TakenBy::File counts,
  // lies there (the save then moves on to "page 2.bmp"; otherwise it fails).
  struct Case {
    const char* what;
    std::function<bool(const std::string& at)> make;
    bool file;
  } cases[] = {
      {"a file", [](const std::string& at) { return bool(std::ofstream(at) << "someone's"); }, true},
      {"a folder", [](const std::string& at) { return mkdir(at.c_str(), 0777) == 0; }, false},
      {"a link to a file", [this](const std::string& at) { return symlink(Path("kept").c_str(), at.c_str()) == 0; }, true},
      {"a link to a folder", [this](const std::string& at) { return symlink(Path("shelf").c_str(), at.c_str()) == 0; }, false},
      {"a dangling link", [this](const std::string& at) { return symlink(Path("nowhere").c_str(), at.c_str()) == 0; }, false},
  };
  std::ofstream(Path("kept")) << "kept";
  ASSERT_EQ(mkdir(Path("shelf").c_str(), 0777), 0);
  for (const Case& c : cases) {
    // Each case runs under both modes, because the mode alone decides whether a non-file entry
    // blocks the name.
    for (const TakenBy takenBy : {TakenBy::File, TakenBy::Anything}) {
      const bool anything = takenBy == TakenBy::Anything;
      SCOPED_TRACE(std::string(c.what) + (anything ? ", anything takes a name" : ", a file takes a name"));
      // A new folder for each run keeps the entry count below free of leftovers from earlier runs.
      QTemporaryDir folder;
      const std::string prefix = folder.path().toStdString() + "/page";
      ASSERT_TRUE(c.make(prefix + ".bmp"));
      struct stat before {};
      // lstat records the link itself rather than its target, so a replaced link would show up as
      // a new inode.
      ASSERT_EQ(lstat((prefix + ".bmp").c_str(), &before), 0);
      // Candidate names by number: 1 gives "page.bmp", 2 gives "page 2.bmp", 3 gives "page 3.bmp".
      const auto names = [&](unsigned long long n) { return n == 1 ? prefix + ".bmp" : prefix + " " + std::to_string(n) + ".bmp"; };
      try {
        EXPECT_EQ(SaveUnderFreeName(names, [](const std::string& temp) { std::ofstream(temp) << "new"; }, takenBy),
                  prefix + " 2.bmp");
        EXPECT_TRUE(anything || c.file) << "saved beside what is not a file";
        EXPECT_EQ(Contents(prefix + " 2.bmp"), "new");
      } catch (const EPintoolaError& e) {
        EXPECT_FALSE(anything || c.file) << e.what();
        // The message must begin with the first name, the one that was blocked.
        EXPECT_EQ(std::string(e.what()).rfind("Cannot create file \"" + prefix + ".bmp\". ", 0), 0u) << e.what();
      }
      // What was there stays as it was, and nothing is written where a link points.
      struct stat after {};
      ASSERT_EQ(lstat((prefix + ".bmp").c_str(), &after), 0);
      // Same inode and mode mean the entry at the first name was neither replaced nor changed in
      // type.
      EXPECT_EQ(after.st_ino, before.st_ino);
      EXPECT_EQ(after.st_mode, before.st_mode);
      EXPECT_EQ(Contents(Path("kept")), "kept");
      EXPECT_TRUE(QDir(dir.path() + "/shelf").isEmpty());
      EXPECT_FALSE(QFileInfo::exists(dir.path() + "/nowhere"));
      // No temporary file is left behind.
      EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(),
                anything || c.file ? 2 : 1);
    }
  }
}

TEST(ExeFolder, EndsWithASeparator) {
  // An empty string clears any override, so the real executable folder is used.
  SetExeFolderForTesting("");
  const std::string folder = ExeFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  SetExeFolderForTesting("/tmp/x");
  // The trailing separator is added when the override lacks one.
  EXPECT_EQ(ExeFolder(), "/tmp/x/");
  // Clearing the override again keeps later tests on the real folder.
  SetExeFolderForTesting("");
}

}  // namespace
}  // namespace pintoola
