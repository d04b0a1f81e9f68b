/*
 * Harms one stored file at a time and checks that the game still runs and that the other files
 * keep their content. `store_progress` fills a folder once per kind of damage. The test then
 * copies that folder for each file in it, applies the `Harm` to that file, plays through
 * `use_everything`, and compares both the progress in memory and the files on disk. The fixture
 * gives up the superuser's file privileges first, as the cases that rest on permissions need this.
 */
#include <filesystem>
#include <fstream>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "app/maker_server.hpp"
#include "core/database.hpp"
#include "core/utils.hpp"
#include "promo/eu_policy.hpp"
#include "support/rescue.hpp"

namespace zarvelo {
namespace {

namespace fs = std::filesystem;

std::string content_of(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void overwrite(const fs::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary) << content;
}

/// Gives every value in a file, of either format, the text `value`.
void replace_values(const fs::path& file, const std::string& value) {
    const std::string content = content_of(file);
    // Content that parses as JSON is changed leaf by leaf. Anything else is treated as records
    // that end in `~`, with `<=>` between key and value.
    if (auto record = json::parse(content)) {
        // `flatten` makes a separate object that maps the JSON pointer of each leaf to its value,
        // so the loop can change the record without disturbing what it walks over.
        const Json values = record->flatten();
        for (const auto& [place, old] : values.items()) {
            (*record)[Json::json_pointer(place)] = Json::parse(value);
        }
        return overwrite(file, record->dump());
    }
    std::string records;
    for (const std::string& record : utils::split(content, "~")) {
        // With the value `null`, the record `a<=>1` becomes `a<=>null~`. Where `<=>` is missing,
        // `find` gives `npos` and the whole record is kept as the key.
        records += record.substr(0, record.find("<=>")) + "<=>" + value + "~";
    }
    overwrite(file, records);
}

using Harm = std::function<void(const fs::path&)>;

// The closure owns its text, because the harm runs long after this call has returned.
Harm becomes(std::string content) {
    return [content = std::move(content)](const fs::path& file) { overwrite(file, content); };
}

Harm values_become(std::string value) {
    return [value = std::move(value)](const fs::path& file) { replace_values(file, value); };
}

/// Takes the file away, and lets `make` put something in its place.
Harm gives_way_to(Harm make) {
    // The old file has to go first: neither a pipe nor a symbolic link can be created under a name
    // that is taken.
    return [make = std::move(make)](const fs::path& file) {
        fs::remove(file);
        make(file);
    };
}

// Opening a pipe for reading blocks until someone opens it for writing, so a game that opened it
// like a plain file would hang here.
void make_pipe(const fs::path& file) {
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
}

/// Where a file is written before it replaces the old one.
fs::path draft_of(fs::path file) {
    // `+=` appends to the name without a separator, so `coins.dat` gives `coins.dat.partial` in
    // the same folder.
    return file += ".partial";
}

struct Damage {
    const char* name;
    Harm harm;
};

// GoogleTest finds this by argument-dependent lookup, and `PrintToStringParamName` turns the
// result into the test's name. Names in the table must therefore be unique and made of letters,
// digits and underscores.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

// The harms range from wrong content to things that aren't regular files, a blocked draft and
// missing permissions. The binary text is passed with its length, because it starts with a NUL
// that would otherwise end it.
const Damage damages[] = {
    {"empty", becomes("")},
    {"cut", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
    {"binary", becomes({"\0\xff\xfe{\"\x80<=>~\n\0", 13})},
    {"hole_in_the_middle",
     [](const fs::path& file) {
         std::string content = content_of(file);
         // Blanks the second third and keeps the length: of 90 bytes, those from 30 to 59 become
         // NUL.
         std::fill_n(&content[content.size() / 3], content.size() / 3, '\0');
         overwrite(file, content);
     }},
    {"large", [](const fs::path& file) { fs::resize_file(file, 200'000); }},
    {"huge", [](const fs::path& file) { fs::resize_file(file, 5'000'000'000); }},
    {"a_number", becomes("7")},
    {"a_list", becomes(R"([1, "two", null, [], {}])")},
    {"deeply_nested", becomes(std::string(50'000, '[') + std::string(50'000, ']'))},
    {"texts", values_become(R"("../nan %s {}")")},
    {"nulls", values_become("null")},
    {"records", values_become(R"({"a": [true]})")},
    {"vast_numbers", values_become("1e308")},
    {"large_numbers", values_become("9007199254740991")},
    {"negative_numbers", values_become("-2147483649.5")},
    {"a_directory", gives_way_to([](const fs::path& file) { fs::create_directories(file / "x"); })},
    {"a_pipe", gives_way_to(make_pipe)},
    {"a_dangling_link", gives_way_to([](const fs::path& file) { fs::create_symlink("no", file); })},
    {"a_link_to_itself",
     gives_way_to([](const fs::path& file) { fs::create_symlink(file, file); })},
    {"an_endless_device",
     gives_way_to([](const fs::path& file) { fs::create_symlink("/dev/zero", file); })},
    {"a_pipe_for_a_draft", gives_way_to([](const fs::path& file) { make_pipe(draft_of(file)); })},
    {"a_draft_that_links_to_the_stars", gives_way_to([](const fs::path& file) {
         // A writer that opened the draft and followed the link would write another file's content
         // over the stars.
         fs::create_symlink(file.parent_path() / StarStore::FILENAME, draft_of(file));
     })},
    {"unreadable", [](const fs::path& file) { fs::permissions(file, fs::perms::none); }},
    {"in_a_read_only_folder",
     [](const fs::path& file) {
         // Read and execute still allow files in the folder to be listed and opened, but none to
         // be created or renamed there.
         fs::permissions(file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
         // Proves that the restriction takes hold. With the superuser's privileges the draft could
         // be created, and the case would test nothing.
         ASSERT_FALSE(std::ofstream(draft_of(file)));
     }},
};

/// Permissions mean nothing to the superuser, so this thread does without its privileges for a
/// while.
class Unprivileged {
public:
    // Clears two capabilities from the effective set and leaves the permitted set alone, which is
    // what allows the destructor to raise them again. Both have numbers below 32, so they sit in
    // the first element of the array.
    Unprivileged() {
        EXPECT_EQ(syscall(SYS_capget, &header_, before_.data()), 0);
        auto fewer = before_;
        fewer[0].effective &= ~(CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH));
        EXPECT_EQ(syscall(SYS_capset, &header_, fewer.data()), 0);
    }
    // A copy would give the privileges back when it died, while the original still counted on
    // being without them.
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;
    ~Unprivileged() { syscall(SYS_capset, &header_, before_.data()); }

private:
    // Version 3 of the interface passes 64 capability bits as two 32-bit structures, hence the
    // array next to it.
    __user_cap_header_struct header_{.version = _LINUX_CAPABILITY_VERSION_3};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> before_{};
};

// Holds what a round of the test shares: a game that talks to the local server and stores its
// files in a given folder, a way to touch its files, and the progress to look for afterwards.
class DamagedFiles : public testing::TestWithParam<Damage> {
protected:
    static constexpr int stars = 42;
    static constexpr Date gift_date = Headless::default_launch - 1h;

    GameSetup on(const TemporaryDirectory& documents) const {
        return server_.serving(
            {.setup = {.documents = documents.path()}, .build = {.edition = Edition::play}});
    }

    /// Reads and writes every file that the game has, and ends at the reception.
    static void use_everything(TestGame& game) {
        eu_policy::show(game.core);
        // The notice may or may not bring up an alert; if it does, the first button answers it.
        if (game.platform.alerts.current()) game.answer(game.platform.alerts.current()->buttons[0]);
        game.practice.lib_crosspromo_v3.new_crosspromo();
        game.wait(1100ms);
        game.practice.lib_crosspromo_v3.destroy();

        Player player(game);
        // The result is dropped, so an advert that doesn't arrive in time fails nothing here.
        std::ignore =
            game.wait_until([&] { return game.practice.lib_ads.is_interstitial_available(); });
        return_to_reception(player);
        game.enter("reception");
        return_to_reception(player);
        game.away(1s);
    }

    void store_progress(const TemporaryDirectory& documents) const {
        // Written before the game is built, so that it is there from the first start on.
        overwrite(documents.path() + "/adid.json", R"({"adid": "38400000", "uuid": false})");
        TestGame game(on(documents));
        game.practice.lib_coins.set_coins(stars);
        database::setGift(game.core, gift_date);
        game.core.session.music = false;
        utils::saveSession(game.core);
        use_everything(game);
    }

    // `but` is the harmed file, relative to the documents folder. The value kept in that file may
    // be lost; the others must have survived.
    static void expect_progress(const TestGame& game, const fs::path& but) {
        if (but != "coins.dat") {
            EXPECT_EQ(game.practice.lib_coins.get_coins(), stars);
        }
        if (but != "options.data") {
            EXPECT_EQ(database::getGift(game.core), gift_date);
        }
        EXPECT_TRUE(but == "session.dat" || !game.core.session.music);
    }

private:
    // Declared before the server, so the privileges are dropped before it starts and come back
    // after it is gone.
    Unprivileged unprivileged_;
    MakerServer server_;
};

// Names are relative, so that they fit the copies of the folder too. Folders are left out, but
// their files appear with the folder in front, as in `xpcache/cover-hd.png`.
std::vector<std::string> files_in(const TemporaryDirectory& documents) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(documents.path())) {
        if (entry.is_regular_file())
            names.push_back(entry.path().lexically_relative(documents.path()));
    }
    return names;
}

TEST_P(DamagedFiles, LetTheGameStartAndCostNothingInAnotherFile) {
    const TemporaryDirectory sound;
    store_progress(sound);
    const std::vector<std::string> names = files_in(sound);
    // Without this check, a file that the game no longer wrote would silently drop out of the loop
    // below.
    ASSERT_THAT(
        names, testing::IsSupersetOf({"session.dat", "options.data", "coins.dat", "reminders.json",
                                      "lib_ads_data.json", "lib_ads_settings.json", "qen_ref.json",
                                      "gdpr_notice.json", "eu_policy.data", "crosspromo_v3.json",
                                      "crosspromo_v3_version_local.json", "xpcache/cover-hd.png"}));

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const TemporaryDirectory documents;
        fs::copy(sound.path(), documents.path(), fs::copy_options::recursive);
        const fs::path file = fs::path(documents.path()) / name;
        GetParam().harm(file);
        {
            // The inner block destroys the game before the comparison, so anything it writes on
            // the way out is compared too.
            TestGame game(on(documents));
            ASSERT_NO_THROW(use_everything(game));
            expect_progress(game, name);
        }
        // Undoes the read-only case: entries can't be removed from a folder without write
        // permission, which would hinder clearing `documents` away.
        fs::permissions(file.parent_path(), fs::perms::owner_all);

        // What the next start finds. Only the ad layer's history and the reminders move on.
        for (const std::string& other : names) {
            if (other == name || other == "lib_ads_data.json" || other == "reminders.json")
                continue;
            // A plain comparison inside `EXPECT_TRUE` keeps whole files, among them a picture, out
            // of the failure message.
            EXPECT_TRUE(content_of(fs::path(documents.path()) / other) ==
                        content_of(fs::path(sound.path()) / other))
                << other << " has changed";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WholeGame, DamagedFiles, testing::ValuesIn(damages),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace zarvelo
