// A list file reached through links that another user could have laid: such a file
// is neither read nor written, and a save never follows a link laid after the load.
// The user's own links are followed. Root runs and users' own runs, with users made
// for the test.

#include "platform/crt/file_problems.h"
#include "platform/crt/wide_stdio.h"
#include "tests/support/temporary_data_folder.h"
#include "tests/support/test_users.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Kind = crt::FileProblem::Kind;

const std::string listFile = "Documents and Settings/01Acceptdata.txt";

// A file only root may read, as /etc/shadow is, that links are laid to.
struct Vault {
  explicit Vault(const TemporaryDataFolder& scratch) : folder(scratch.at("vault")), secret(folder + "/secret") {
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::owner_all);
    scratch.write("vault/secret", "root only\n");
    fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  }
  // Untouched: neither its text nor its mode changed, and nothing new beside it.
  void expectUntouched(const TemporaryDataFolder& scratch) const {
    EXPECT_EQ(scratch.read("vault/secret"), "root only\n");
    EXPECT_EQ(scratch.mode("vault/secret"), 0640u);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  }
  std::string folder, secret;
};

std::string readAll(const std::string& path) {
  crt::FILE* file = crt::fopen(path.c_str(), "a+");
  if (!file) return "(not opened)";
  std::string text;
  for (crt::wint_t unit; (unit = crt::fgetwc(file)) != crt::wideEndOfFile;) text += static_cast<char>(unit);
  crt::fclose(file);
  return text;
}

// The result of fclose, or -2 when "w" did not open.
int writeAll(const std::string& path, const std::string& text) {
  crt::FILE* file = crt::fopen(path.c_str(), "w");
  if (!file) return -2;
  for (char c : text) crt::fputwc(static_cast<char16_t>(c), file);
  return crt::fclose(file);
}

class FilePlaceTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(mallory.made()) << mallory.whyNot();
    ASSERT_TRUE(alice.made()) << alice.whyNot();
    crt::setFileProblemListener([this](const crt::FileProblem& problem) { problems.push_back(problem); });
  }
  void TearDown() override { crt::setFileProblemListener({}); }

  void layLink(const std::string& target, const std::string& link, const TestUser& owner) const {
    fs::remove(link);
    fs::create_symlink(target, link);
    ASSERT_TRUE(owner.own(link));
  }

  TestUser mallory, alice;
  std::vector<crt::FileProblem> problems;
};

// Root runs on a data folder where a link on the way to the list file is Mallory's,
// or lies in a folder she could have laid it in: the file is not used that run,
// and the file the link leads to stays as it was.
TEST_F(FilePlaceTest, ALinkSomeoneElseCouldHaveLaidIsNotFollowed) {
  struct Case {
    const char* what;
    std::function<void(const TemporaryDataFolder&, const Vault&)> arrange;
    std::string reason;  // after the data folder's path
  };
  const Case cases[] = {
      {"the data folder is hers, and so is the link",
       [this](const TemporaryDataFolder& data, const Vault& vault) {
         layLink(vault.secret, data.at(listFile), mallory);
         ASSERT_TRUE(mallory.own(data.path()));
       },
       "the folder @ belongs to another user"},
      {"the link is hers",
       [this](const TemporaryDataFolder& data, const Vault& vault) {
         layLink(vault.secret, data.at(listFile), mallory);
       },
       "the link @/" + listFile + " belongs to another user"},
      {"the lists folder is open to others",
       [](const TemporaryDataFolder& data, const Vault& vault) {
         fs::permissions(data.at("Documents and Settings"), fs::perms::all);
         fs::create_symlink(vault.secret, data.at(listFile));
       },
       "others can write to the folder @/Documents and Settings"},
      {"the lists folder is her link",
       [this](const TemporaryDataFolder& data, const Vault& vault) {
         fs::remove_all(data.at("Documents and Settings"));
         fs::create_directory(data.at("hers"));
         layLink(vault.secret, data.at("hers/01Acceptdata.txt"), mallory);
         layLink(data.at("hers"), data.at("Documents and Settings"), mallory);
       },
       "the link @/Documents and Settings belongs to another user"},
      {"our own link leads into her folder",
       [this](const TemporaryDataFolder& data, const Vault& vault) {
         fs::create_directory(data.at("hers"));
         fs::create_symlink(vault.secret, data.at("hers/list"));
         ASSERT_TRUE(mallory.own(data.at("hers")));
         fs::create_symlink(data.at("hers/list"), data.at(listFile));
       },
       "the folder @/hers belongs to another user"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    problems.clear();
    TemporaryDataFolder data;
    Vault vault(data);
    c.arrange(data, vault);
    std::string path = data.at(listFile);
    EXPECT_EQ(readAll(path), "(not opened)");
    EXPECT_EQ(writeAll(path, "501234567\n"), -2);
    std::string reason = c.reason;
    reason.replace(reason.find('@'), 1, data.path());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].kind, Kind::untrustedLink);
    EXPECT_EQ(problems[0].path, path);
    EXPECT_EQ(problems[0].reason, reason);
    vault.expectUntouched(data);
  }
}

// The list file, and then the lists folder, swapped for a link between the load
// and the save: the save goes where the file was found at the load, and never
// through the new link.
TEST_F(FilePlaceTest, ALinkLaidAfterTheLoadIsNeverFollowed) {
  TemporaryDataFolder data;
  Vault vault(data);
  ASSERT_TRUE(mallory.own(data.path()));
  std::string path = data.at(listFile);
  data.write(listFile, "501234567\n");
  ASSERT_EQ(readAll(path), "501234567\n");
  layLink(vault.secret, path, mallory);
  EXPECT_EQ(writeAll(path, "600111222\n"), -2);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].kind, Kind::notSaved);
  EXPECT_EQ(problems[0].reason, "it has become a link, which a save never follows");
  EXPECT_TRUE(fs::is_symlink(path)) << "her link stays hers";
  vault.expectUntouched(data);

  std::string delay = data.at("Documents and Settings/01Acceptdelay.txt");
  data.write("Documents and Settings/01Acceptdelay.txt", "2500\n");
  ASSERT_EQ(readAll(delay), "2500\n");
  fs::rename(data.at("Documents and Settings"), data.at("moved"));
  layLink(vault.folder, data.at("Documents and Settings"), mallory);
  EXPECT_EQ(writeAll(delay, "3000\n"), 0);
  EXPECT_EQ(data.read("moved/01Acceptdelay.txt"), "3000\n") << "saved in the folder it was read from";
  vault.expectUntouched(data);
}

// Links of the running user (or of root) through folders no one else can write,
// or sticky ones such as /tmp, are read through, and the file they lead to is
// replaced; the links stay. In a user's own run as in root's.
TEST_F(FilePlaceTest, OwnLinksAreFollowed) {
  TemporaryDataFolder data;
  fs::create_directory(data.at("sticky"));
  fs::permissions(data.at("sticky"), fs::perms::all | fs::perms::sticky_bit);
  data.write("sticky/list", "501234567\n");
  fs::create_symlink(data.at("sticky/list"), data.at(listFile));
  EXPECT_EQ(readAll(data.at(listFile)), "501234567\n");
  EXPECT_EQ(writeAll(data.at(listFile), "600111222\n"), 0);
  EXPECT_EQ(data.read("sticky/list"), "600111222\n");
  EXPECT_TRUE(fs::is_symlink(data.at(listFile)));

  TemporaryDataFolder own;
  fs::create_directory(own.at("elsewhere"));
  fs::permissions(own.at("elsewhere"), fs::perms::owner_all);
  own.write("elsewhere/list", "501234567\n");
  fs::create_symlink("../elsewhere", own.at("Documents and Settings/hop"));
  fs::create_symlink("hop/list", own.at(listFile));
  ASSERT_TRUE(alice.own(own.path()));
  std::string path = own.at(listFile);
  int result = runAs(alice, [&] {
    if (readAll(path) != "501234567\n") return 1;
    if (writeAll(path, "600111222\n") != 0) return 2;
    return problems.empty() ? 0 : 3;
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(own.read("elsewhere/list"), "600111222\n");
  EXPECT_TRUE(fs::is_symlink(path));
}

// Alice's own run, where Mallory could write to the lists folder and laid a link
// to Alice's own secret in it: Alice's run neither reads nor writes through it.
TEST_F(FilePlaceTest, InAUsersOwnRunAnotherUsersLinkIsNotFollowed) {
  TemporaryDataFolder data;
  data.write("secret", "alice's\n");
  fs::permissions(data.at("secret"), fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(alice.own(data.path()));
  fs::permissions(data.at("Documents and Settings"), fs::perms::all);
  layLink(data.at("secret"), data.at(listFile), mallory);
  std::string path = data.at(listFile);
  int result = runAs(alice, [&] {
    if (readAll(path) != "(not opened)") return 1;
    if (writeAll(path, "600111222\n") != -2) return 2;
    return problems.size() == 1 && problems[0].kind == Kind::untrustedLink ? 0 : 3;
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(data.read("secret"), "alice's\n");
}

// A list file that is there but can't be opened (mode 0000, in its owner's run) is
// named once at the load and never written that run.
TEST_F(FilePlaceTest, AnUnreadableFileIsNamedAndLeftAlone) {
  TemporaryDataFolder data;
  data.write(listFile, "501234567\n");
  fs::permissions(data.at(listFile), fs::perms::none);
  ASSERT_TRUE(alice.own(data.path()));
  std::string path = data.at(listFile);
  int result = runAs(alice, [&] {
    if (readAll(path) != "(not opened)") return 1;
    if (writeAll(path, "600111222\n") != -2) return 2;
    if (problems.size() != 1) return 3;
    const crt::FileProblem expected{Kind::cannotOpen, path, "Permission denied"};
    return problems[0] == expected ? 0 : 4;
  });
  EXPECT_EQ(result, 0);
  fs::permissions(data.at(listFile), fs::perms::owner_read);
  EXPECT_EQ(data.read(listFile), "501234567\n");
}

}  // namespace
