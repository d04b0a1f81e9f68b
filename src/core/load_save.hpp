#pragma once

// The flat text format of the options files: "key<=>value~", and "outer:inner<=>value~" for one
// level of nesting. Keys and values cannot hold any of the three separators.

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/storage/directory.hpp"

namespace zarvelo {
struct Core;
}

namespace zarvelo::load_save {

/// A text that reads as a boolean or a number comes back as one.
using Value = std::variant<bool, double, std::string>;
using Fields = std::map<std::string, Value, std::less<>>;

struct Table {
    Fields fields;
    std::map<std::string, Fields, std::less<>> tables;

    /// Nothing when the field is absent or holds something else.
    std::optional<double> number(std::string_view key) const;
    friend bool operator==(const Table&, const Table&) = default;
};

/// When the file cannot be written, it stays as it was, and this answers false.
bool Save(Core& core, const Table& table, std::string_view name = "data.txt");
/// Nothing when the file cannot be read. A malformed record is skipped.
std::optional<Table> Load(const Core& core, std::string_view name = "data.txt",
                          Directory directory = Directory::documents);

}  // namespace zarvelo::load_save
