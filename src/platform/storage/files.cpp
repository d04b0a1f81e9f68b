/*
 * Reads from two directories and replaces documents whole, by way of a draft that is renamed over
 * the target. `write` may leave the slow end of this, `commit`, to another thread, and then
 * `commit_` holds the content until `settle` collects the outcome. What failed there moves to
 * `unsaved_`, which reads consult before the disk and later writes try to save. Each change to a
 * document settles first, so at most one commit is under way.
 */
#include "platform/storage/files.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <future>

#include <unistd.h>

namespace zarvelo {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// Compares whole parts of the path: "a/../b" is refused, "a..b" is not. A NUL is refused because
// the C calls would cut the name there.
bool stays_inside(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return false;
    const fs::path path(name);
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

/// Null for anything but a plain file: opening a pipe would block.
File open_to_read(const std::optional<std::string>& path) {
    std::error_code error;
    if (!path || !fs::is_regular_file(*path, error)) return nullptr;
    return File(std::fopen(path->c_str(), "rb"));
}

std::string draft_of(const std::string& target) {
    return target + ".partial";
}

/// Null unless the system has taken all of `content`.
File write_draft(const std::string& target, std::string_view content) {
    // Always a new file: a pipe left there would block, and a link would spoil what it leads to.
    const std::string path = draft_of(target);
    unlink(path.c_str());
    // With "x" the open fails if something has appeared at the path since the unlink.
    File file(std::fopen(path.c_str(), "wbx"));
    if (!file) return nullptr;
    // `fwrite` answers 0 for an item of no bytes, so empty content must skip the check.
    if (!content.empty() && std::fwrite(content.data(), content.size(), 1, file.get()) != 1) {
        return nullptr;
    }
    return std::fflush(file.get()) == 0 ? std::move(file) : nullptr;
}

/// The draft takes the target's place only when it is safe on the disk.
bool commit(File draft, const std::string& target) {
    const std::string path = draft_of(target);
    // Synced before the rename, or a crash could leave the target's name on a file whose content
    // never reached the disk. A null draft falls through to the clean-up, which removes what a
    // failed `write_draft` left.
    if (draft && fsync(fileno(draft.get())) == 0 &&
        std::rename(path.c_str(), target.c_str()) == 0) {
        return true;
    }
    unlink(path.c_str());
    return false;
}

}  // namespace

struct Files::Commit {
    std::string target;
    std::string content;
    // Shared, because `path`, `unsaved` and `settle` may each ask for the outcome, and a plain
    // future gives it only once.
    std::shared_future<bool> succeeded;
};

Files::Files(std::string resources, std::string documents)
    : resources_(std::move(resources)), documents_(std::move(documents)) {
    // Without the directory the game still runs; its writes fail.
    std::error_code ignored;
    fs::create_directories(documents_, ignored);
}

Files::~Files() {
    settle();
    // The empty name matches no target, as each holds a '/', so every document is tried.
    save_again({});
}

std::optional<std::string> Files::path(std::string_view name, Directory directory) const {
    if (!stays_inside(name)) return std::nullopt;
    auto path =
        (directory == Directory::documents ? documents_ : resources_) + '/' + std::string(name);
    // Whoever opens the path next must find the new content there, not the old.
    if (commit_ && commit_->target == path) commit_->succeeded.wait();
    return path;
}

bool Files::exists(std::string_view name, Directory directory) const {
    const auto target = path(name, directory);
    return unsaved(target) || open_to_read(target) != nullptr;
}

std::optional<std::string> Files::read(std::string_view name, Directory directory) const {
    const auto target = path(name, directory);
    if (const std::string* content = unsaved(target)) return *content;
    // Tells an absent file, which gives nothing, from an empty one, which gives an empty string.
    if (!exists(name, directory)) return std::nullopt;
    std::error_code error;
    const auto size = fs::file_size(target.value_or(""), error);
    // Checked before memory of that size is set aside.
    if (error || size > max_size) return std::nullopt;
    std::string content = read_start(name, directory, size);
    // A short read counts as a failure, so a caller never gets part of a file.
    if (content.size() != size) return std::nullopt;
    return content;
}

std::string Files::read_start(std::string_view name, Directory directory, std::size_t count) const {
    const auto target = path(name, directory);
    if (const std::string* content = unsaved(target)) return content->substr(0, count);
    const File file = open_to_read(target);
    if (!file) return {};
    std::string content(count, '\0');
    content.resize(std::fread(content.data(), 1, count, file.get()));
    return content;
}

bool Files::write(std::string_view name, std::string_view content) {
    const auto target = path(name, Directory::documents);
    if (!target) return false;
    // One at a time, so that documents reach the disk in the order in which they were written.
    settle();
    // The target is left out, because the content about to be written replaces what was kept for
    // it.
    save_again(*target);

    File draft = write_draft(*target, content);
    // A folder at the target makes the rename fail. Done here, that failure can still be answered
    // to the caller; in the background, `write` would already have answered true.
    if (!commit_in_background || !draft || has_folder(name)) {
        if (!commit(std::move(draft), *target)) return false;
    } else {
        commit_ = std::make_shared<Commit>(
            Commit{*target, std::string(content),
                   std::async(std::launch::async, commit, std::move(draft), *target)});
    }
    // Reached only once the new content is saved or under way. After a failure the older kept
    // content stays, and is still what reads give.
    unsaved_.erase(*target);
    return true;
}

bool Files::remove(std::string_view name) {
    const auto target = path(name, Directory::documents);
    if (!target) return false;
    // A commit still under way could otherwise put the file back after the unlink.
    settle();
    const bool forgotten = unsaved_.erase(*target) > 0;
    // True also for a document that was only in memory.
    return unlink(target->c_str()) == 0 || forgotten;
}

bool Files::has_folder(std::string_view name) const {
    const auto target = path(name, Directory::documents);
    // The final '/' makes the call fail for a plain file.
    return target && access((*target + '/').c_str(), R_OK | X_OK) == 0;
}

bool Files::make_folder(std::string_view name) {
    const auto target = path(name, Directory::documents);
    if (!target) return false;
    std::error_code ignored;
    // The result is of no use here: it is false for a folder that was there before, too.
    fs::create_directories(*target, ignored);
    return has_folder(name);
}

const std::string* Files::unsaved(const std::optional<std::string>& target) const {
    if (!target) return nullptr;
    if (commit_ && commit_->target == *target && !commit_->succeeded.get()) {
        return &commit_->content;
    }
    const auto kept = unsaved_.find(*target);
    return kept == unsaved_.end() ? nullptr : &kept->second;
}

void Files::settle() {
    if (!commit_) return;
    if (!commit_->succeeded.get()) {
        unsaved_.insert_or_assign(commit_->target, commit_->content);
        // From now on `write` waits for the disk and can report its failures itself.
        commit_in_background = false;
    }
    commit_.reset();
}

void Files::save_again(std::string_view but) {
    std::erase_if(unsaved_, [&](const auto& document) {
        const auto& [target, content] = document;
        // Erases what has been saved. The rest stays for the next attempt.
        return target != but && commit(write_draft(target, content), target);
    });
}

}  // namespace zarvelo
