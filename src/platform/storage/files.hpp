#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/directory.hpp"

namespace zarvelo {

/// The two directories. A name may hold sub-folders, but one that would lead out of its directory
/// is treated as a file that cannot be opened.
class Files {
public:
    /// A larger file counts as unreadable.
    static constexpr std::size_t max_size = 16 << 20;

    Files(std::string resources, std::string documents);
    /// Tries once more to save what the disk has not taken.
    ~Files();
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    /// Lets `write` return once the system has taken the content, and leaves the wait for the disk,
    /// which can outlast a frame, to another thread. The document is used again only after that.
    /// If the disk fails there, this turns itself off, so that later writes report it, and the
    /// document that it failed to save reads as written all the same. Every later write, and the
    /// end of the run, tries to save it again.
    bool commit_in_background = false;

    /// The full path, for libraries that open files themselves.
    std::optional<std::string> path(std::string_view name, Directory directory) const;

    bool exists(std::string_view name, Directory directory = Directory::documents) const;
    std::optional<std::string> read(std::string_view name,
                                    Directory directory = Directory::documents) const;
    /// The first `count` bytes, or as many of them as can be read.
    std::string read_start(std::string_view name, Directory directory, std::size_t count) const;

    /// Replaces a document whole, or leaves it as it was and answers false.
    bool write(std::string_view name, std::string_view content);
    bool remove(std::string_view name);
    /// Whether a folder of the documents can be opened. "." is the directory itself.
    bool has_folder(std::string_view name) const;
    /// True when the folder can be opened afterwards.
    bool make_folder(std::string_view name);

private:
    struct Commit;

    /// What the game last wrote to the document, while the disk does not hold it.
    const std::string* unsaved(const std::optional<std::string>& target) const;
    /// Waits for the commit in the background, and keeps what it could not save.
    void settle();
    /// Tries to save again each document that the disk did not take, but the one at `but`.
    void save_again(std::string_view but);

    std::string resources_;
    std::string documents_;
    /// The latest one in the background. Letting go of it waits for it.
    std::shared_ptr<const Commit> commit_;
    /// Documents whose commit failed in the background, by their path.
    std::map<std::string, std::string, std::less<>> unsaved_;
};

}  // namespace zarvelo
