/*
 * Turns a table into text records and back. Save writes the plain fields first, then the nested
 * ones behind their outer key; Load splits the text and files each record by the number of its key
 * parts. Types are not stored but read off the text again, so the string "true" comes back as a
 * boolean.
 */
#include "core/load_save.hpp"

#include <fmt/core.h>

#include "core/core.hpp"
#include "core/utils/general.hpp"
#include "platform/storage/number_text.hpp"

namespace zarvelo::load_save {
namespace {

constexpr std::string_view assignment = "<=>";

std::string text_of(const Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const auto* number = std::get_if<double>(&value)) return number_text(*number);
    return std::get<std::string>(value);
}

Value value_of(const std::string& text) {
    if (text == "true" || text == "false") return text == "true";
    if (const auto number = read_number(text)) return *number;
    return text;
}

/// Keys that spell the same number are the same key.
std::string key_of(const std::string& text) {
    // Writes a number back in the one form `number_text` gives it, so two spellings cannot make
    // two entries.
    const auto number = read_number(text);
    return number ? number_text(*number) : text;
}

std::string records_of(const Fields& fields, std::string_view prefix) {
    std::string records;
    for (const auto& [key, value] : fields) {
        records += fmt::format("{}{}{}{}~", prefix, key, assignment, text_of(value));
    }
    return records;
}

void read_record(std::string_view record, Table& table) {
    const auto sides = utils::split(record, assignment);
    // An empty piece left by the split around "~" ends here too.
    if (sides.size() != 2) return;
    const auto keys = utils::split(sides[0], ":");
    // A key of three or more parts matches neither line and is dropped. A repeated key keeps its
    // last value.
    if (keys.size() == 1) table.fields[key_of(keys[0])] = value_of(sides[1]);
    if (keys.size() == 2) table.tables[key_of(keys[0])][key_of(keys[1])] = value_of(sides[1]);
}

}  // namespace

std::optional<double> Table::number(std::string_view key) const {
    const auto field = fields.find(key);
    if (field == fields.end() || !std::holds_alternative<double>(field->second))
        return std::nullopt;
    return std::get<double>(field->second);
}

bool Save(Core& core, const Table& table, std::string_view name) {
    std::string text = records_of(table.fields, "");
    // An inner table without fields writes no record, so a later load does not bring it back.
    for (const auto& [key, fields] : table.tables) text += records_of(fields, key + ":");
    return core.platform.files.write(name, text);
}

std::optional<Table> Load(const Core& core, std::string_view name, Directory directory) {
    const auto text = core.platform.files.read(name, directory);
    if (!text) {
        core.platform.log.print("No data to load yet.");
        return std::nullopt;
    }
    Table table;
    for (const std::string& record : utils::split(*text, "~")) read_record(record, table);
    return table;
}

}  // namespace zarvelo::load_save
