/*
 * Checks what storage promises when things go wrong: files are replaced whole or left alone, names
 * stay inside their directory, and damaged pictures, JSON and numbers read as nothing instead of
 * failing loudly. The Documents tests work in a temporary directory, where a lowered size limit or
 * a FailingDisk makes writes fail for the length of a scope. Background commits are checked by
 * closing the scope of one Files and then looking at the disk by other means.
 */
#include <csignal>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/storage/json.hpp"
#include "platform/storage/number_text.hpp"
#include "support/device.hpp"
#include "support/failing_disk.hpp"

namespace zarvelo {
namespace {

namespace fs = std::filesystem;

/// While it lasts, the disk is full after `bytes` of any file.
class FullDisk {
public:
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error that the code under test can report.
    explicit FullDisk(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        // Only the soft limit is lowered, because an unprivileged process could not raise the hard
        // one again afterwards.
        const rlimit lower{bytes, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit limit_{};
};

class Documents : public testing::Test {
protected:
    // Lists folders as well as files by bare name, so a temporary file left behind by a write
    // would show up.
    std::vector<std::string> everything() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(root.path())) {
            names.push_back(entry.path().filename());
        }
        return names;
    }

    TemporaryDirectory root;
    const std::string documents = root.path() + "/documents";
    Files files{root.path(), documents};
};

TEST_F(Documents, AWriteReplacesTheFileInOneStepOrNotAtAll) {
    ASSERT_TRUE(files.write("coins.dat", "old"));
    std::ifstream earlier_reader(documents + "/coins.dat");
    ASSERT_TRUE(files.write("coins.dat", "newer"));
    // The stream opened before the second write still reads the old text, so the new text must
    // have come as another file under the same name, not been written over the old one.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(earlier_reader), {}), "old");

    // The short text fails when it is flushed, the long one while it is written.
    for (const std::size_t size : {10, 100'000}) {
        const auto write = [&](const FullDisk&) {
            return files.write("coins.dat", std::string(size, 'x'));
        };
        EXPECT_FALSE(write(FullDisk(4)));
    }
    EXPECT_EQ(files.read("coins.dat"), "newer");
    EXPECT_THAT(everything(), testing::UnorderedElementsAre("documents", "coins.dat"));
}

TEST_F(Documents, ACommitInTheBackgroundIsNeverOvertakenNorLeftUndone) {
    {
        Files hasty{root.path(), documents};
        hasty.commit_in_background = true;
        for (const char* text : {"one", "two", "three"}) {
            ASSERT_TRUE(hasty.write("coins.dat", text));
            EXPECT_EQ(hasty.read("coins.dat"), text);
        }
        ASSERT_TRUE(hasty.make_folder("folder"));
        EXPECT_FALSE(hasty.write("folder", "text"));
        {
            const FullDisk full(4);
            EXPECT_FALSE(hasty.write("coins.dat", "too long"));
        }
        ASSERT_TRUE(hasty.write("coins.dat", "last"));
    }
    // Destroying hasty completes its pending commit, so another Files finds the last text.
    EXPECT_EQ(files.read("coins.dat"), "last");
    EXPECT_THAT(everything(), testing::UnorderedElementsAre("documents", "folder", "coins.dat"));
}

TEST_F(Documents, WhatTheDiskFailsToSaveInTheBackgroundStillReadsAsWrittenAndIsSavedLater) {
    const auto on_disk = [&](const std::string& name) {
        std::ifstream file(documents + '/' + name);
        return file ? std::string(std::istreambuf_iterator<char>(file), {}) : "no file";
    };
    ASSERT_TRUE(files.write("coins.dat", "20"));
    {
        Files hasty{root.path(), documents};
        hasty.commit_in_background = true;
        {
            const FailingDisk failing;
            ASSERT_TRUE(hasty.write("coins.dat", "21"));
            EXPECT_EQ(hasty.read("coins.dat"), "21");
            // From here on the failure is known, and writes report it.
            EXPECT_FALSE(hasty.write("session.dat", "music"));
            EXPECT_FALSE(hasty.write("coins.dat", "22"));
            // The refused 22 does not displace 21, which was accepted but is not yet saved. Reads
            // give that pending text while the disk still holds 20.
            EXPECT_EQ(hasty.read("coins.dat"), "21");
            EXPECT_EQ(hasty.read_start("coins.dat", Directory::documents, 1), "2");
            EXPECT_EQ(on_disk("coins.dat"), "20");
        }
        ASSERT_TRUE(hasty.write("session.dat", "music"));
        // The first write to succeed after the disk recovers also brings the older pending text to
        // disk.
        EXPECT_EQ(on_disk("coins.dat"), "21");
    }
    {
        Files hasty{root.path(), documents};
        hasty.commit_in_background = true;
        {
            const FailingDisk failing;
            ASSERT_TRUE(hasty.write("options.data", "gift"));
            EXPECT_TRUE(hasty.exists("options.data"));
        }
        // No write has followed the disk's recovery, so the text is still pending here; leaving
        // the scope saves it.
        EXPECT_EQ(on_disk("options.data"), "no file");
    }
    EXPECT_EQ(on_disk("options.data"), "gift");
    EXPECT_THAT(everything(), testing::UnorderedElementsAre("documents", "coins.dat", "session.dat",
                                                            "options.data"));
}

TEST_F(Documents, NoNameReachesOutsideItsDirectory) {
    std::ofstream(root.path() + "/secret") << "kept";
    ASSERT_TRUE(files.make_folder("cache"));
    // The cache folder exists, so the second name would really resolve to the secret. In the
    // fourth a zero byte follows the two dots, and a C function would read no further than those.
    for (const std::string& name :
         {std::string("../secret"), std::string("cache/../../secret"), root.path() + "/secret",
          std::string("..\0x/secret", 11), std::string(".."), std::string()}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files.read(name) || files.exists(name) || files.write(name, "lost") ||
                     files.remove(name) || files.make_folder(name));
    }
    EXPECT_EQ(files.read("secret", Directory::resources), "kept");
    EXPECT_THAT(everything(), testing::UnorderedElementsAre("documents", "cache", "secret"));
}

TEST_F(Documents, OnlyPlainFilesOfASaneSizeAreRead) {
    ASSERT_TRUE(files.make_folder("folder") && files.write("huge", "") && files.write("empty", ""));
    fs::resize_file(documents + "/huge", Files::max_size + 1);
    // Opening a pipe for reading normally blocks until a writer comes, so treating this one as a
    // plain file would hang the test.
    ASSERT_EQ(mkfifo((documents + "/pipe").c_str(), 0600), 0);
    for (const char* name : {"folder", "huge", "pipe", "absent"}) {
        EXPECT_EQ(files.read(name), std::nullopt) << name;
    }
    EXPECT_EQ(files.read("empty"), "");
    EXPECT_FALSE(files.write("folder", "text"));
}

TEST(ImageFiles, ADamagedOrHugePictureIsLoggedOnceAndLeftOut) {
    TestDevice device;
    device.expects_missing_assets = true;
    Platform& platform = device.platform;
    const std::string png = platform.files.read("icon.png", Directory::resources).value();
    const auto with_width = [&](std::string_view bytes) {
        // In a PNG the width is four big-endian bytes at offset 16, after the 8-byte signature and
        // the length and type of the header chunk. The wide picture thus claims 0x1001 = 4097
        // pixels, and the one cut to 20 bytes ends before its height.
        return std::string(png).replace(16, 4, bytes);
    };
    const std::map<std::string, std::string> damaged{
        {"page.png", "<html>This picture has moved.</html>"},
        {"cut.png", png.substr(0, 20)},
        {"thin.png", with_width({"\0\0\0\0", 4})},
        {"wide.png", with_width({"\0\0\x10\x01", 4})},
        {"negative.png", with_width("\xff\xff\xff\xff")}};
    for (const auto& [name, bytes] : damaged) {
        ASSERT_TRUE(platform.files.write(name, bytes));
        for (int i = 0; i < 2; ++i) {
            EXPECT_FALSE(platform.images.find(name, Directory::documents)) << name;
        }
    }
    EXPECT_EQ(device.log_lines().size(), damaged.size());

    // A later download mends it, and a damaged "-hd" variant gives way to the plain file.
    ASSERT_TRUE(platform.files.write("cut.png", png) && platform.files.write("cut-hd.png", "x"));
    const auto mended = platform.images.find("cut.png", Directory::documents);
    ASSERT_TRUE(mended);
    EXPECT_EQ(mended->variant, "cut.png");
}

TEST(JsonText, BrokenOrBottomlessTextIsNothingAndAnyValueCanBeWritten) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The last text is one level too deep. Its string ends in an escaped backslash, and a scan
    // that took the closing quote for an escaped one would count the brackets after it as text.
    for (const std::string& text :
         std::vector<std::string>{"", "{", "{} x", "1e999", "\"\xff\"", nested(json::max_depth + 1),
                                  nested(1'000'000), R"(["\\",)" + nested(json::max_depth) + "]"}) {
        EXPECT_FALSE(json::parse(text)) << text.substr(0, 20);
    }
    EXPECT_TRUE(json::parse(nested(json::max_depth)));
    // Here the quote is escaped, so the brackets belong to the string and do not count as depth.
    EXPECT_TRUE(json::parse(R"("\")" + nested(1000) + '"'));
    EXPECT_EQ(json::dump("a\xff"), "\"a\uFFFD\"");
}

TEST(JsonText, ReadersGiveNothingForAnotherType) {
    const Json record = *json::parse(
        R"({"one": 1.0, "text": " 2.5 ", "no": false, "null": null, "list": [], "far": 1e300})");
    EXPECT_EQ(json::integer(record, "one"), 1);
    EXPECT_EQ(json::as_text(record, "one"), "1");
    EXPECT_EQ(json::as_text(record, "no"), "false");
    EXPECT_EQ(json::as_number(record, "text"), 2.5);
    EXPECT_TRUE(json::is_set(record, "list") && json::array(record, "list"));

    EXPECT_FALSE(json::number(record, "text") || json::text(record, "one"));
    EXPECT_FALSE(json::boolean(record, "one") || json::object(record, "list"));
    EXPECT_FALSE(json::integer(record, "far"));
    EXPECT_FALSE(json::as_number(record, "no") || json::as_text(record, "list"));
    EXPECT_FALSE(json::is_set(record, "no") || json::is_set(record, "null"));
    EXPECT_FALSE(json::field(record["list"], "one") || json::field(record["text"], "one"));
}

TEST(NumberText, OnlyAWholeFiniteDecimalReadsAsANumber) {
    EXPECT_EQ(read_number("+1.5e2"), 150);
    EXPECT_EQ(read_number("-.5\n"), -0.5);
    for (const char* text : {"", " ", "12px", "1 2", "+-1", "nan", "inf", "1e999"}) {
        EXPECT_EQ(read_number(text), std::nullopt) << text;
    }
    EXPECT_EQ(number_text(1'800'000'000), "1800000000");
    // As a double the sum is 0.30000000000000004, so the text must be rounded to fewer digits.
    EXPECT_EQ(number_text(0.1 + 0.2), "0.3");
}

}  // namespace
}  // namespace zarvelo
