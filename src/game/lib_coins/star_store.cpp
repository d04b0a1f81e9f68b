/*
 * Keeps the star count in memory and in the file together: changes to the count are clamped and
 * end in `_save_coins`, which writes it beside the promised and deposited stars. Reading the file
 * takes in all three and settles them, so stars still owed from an earlier scene or run join the
 * count.
 */
#include "game/lib_coins/star_store.hpp"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/utils/files.hpp"
#include "platform/storage/json.hpp"

namespace zarvelo {
namespace {

int within_range(double count) {
    // Clamps before the cast, since a double outside int's range has no defined conversion: -5
    // becomes 0, and 1000002 becomes 999999.
    return static_cast<int>(std::clamp<double>(count, 0, StarStore::MAX_COINS));
}

}  // namespace

void StarStore::init() {
    _load_coins();
    _darkness = false;
}

int StarStore::_load_coins() {
    // After a failed write memory is newer than the file, so the write is tried again instead of a
    // read.
    if (unsaved_) return set_coins(_coins);
    if (!utils::fileExists(core_, FILENAME)) return set_coins(STARTING_COINS);

    const Json file = utils::loadTable(core_, FILENAME).value_or(Json{});
    _coins = within_range(json::number(file, "coins").value_or(0));
    promised_ = within_range(json::number(file, "promised").value_or(0));
    deposit_ = within_range(json::number(file, "deposit").value_or(0));
    print_("loaded {}", _coins);
    settle();
    return _coins;
}

void StarStore::_save_coins() {
    Json file{{"coins", _coins}};
    if (promised_ > 0) file["promised"] = promised_;
    if (deposit_ > 0) file["deposit"] = deposit_;
    unsaved_ = !utils::saveTable(core_, file, FILENAME);
    print_("saved {}", _coins);
}

int StarStore::set_coins(int count) {
    _coins = within_range(count);
    _save_coins();
    return _coins;
}

int StarStore::give_coins(int count) {
    const int given = within_range(count);
    // After `promise(3)`, giving 1 leaves 2 promised, and the save below records both numbers at
    // once.
    promised_ = std::max(promised_ - given, 0);
    return set_coins(_coins + given);
}

int StarStore::take_coins(int count) {
    return set_coins(_coins - within_range(count));
}

int StarStore::take_deposit(int count) {
    const int taken = std::min(within_range(count), _coins);
    deposit_ += taken;
    return set_coins(_coins - taken);
}

void StarStore::spend_deposit() {
    if (std::exchange(deposit_, 0) > 0) _save_coins();
}

void StarStore::promise(int count) {
    promised_ += count;
    _save_coins();
}

void StarStore::settle() {
    if (promised_ == 0 && deposit_ == 0) return;
    const int owed = promised_ + deposit_;
    // Cleared before `set_coins` saves, or the next load would pay them a second time.
    promised_ = deposit_ = 0;
    set_coins(_coins + owed);
}

}  // namespace zarvelo
