#pragma once

#include "core/debug_printer.hpp"

namespace zarvelo {

/// The player's stars, which the file and the functions call coins. The count is always a whole
/// number from 0 to `MAX_COINS`, and every change is saved at once.
class StarStore {
public:
    static constexpr const char* FILENAME = "coins.dat";
    static constexpr int MAX_COINS = 999'999;
    static constexpr int STARTING_COINS = 0;

    explicit StarStore(Core& core) : core_(core), print_(core, "LIB_COINS") {}

    /// A popup's veil dims the screen, so that another need not.
    bool _darkness = false;

    /// What a scene does first: reads the count again, and forgets the last scene's veil.
    void init();
    int _load_coins();
    void _save_coins();

    /// 0 until the count is first loaded.
    int get_coins() const { return _coins; }
    /// Each returns the new count.
    int set_coins(int count = 0);
    int give_coins(int count = 1);
    int take_coins(int count = 1);
    /// Takes stars for something that is still to come, and notes them in the file. Until
    /// `spend_deposit`, they are the player's again when the scene or the program ends.
    int take_deposit(int count);
    /// What the deposit paid for has come.
    void spend_deposit();

    /// Notes in the file that stars are earned and will be given one by one. Those that have not
    /// been when the scene or the program ends are the player's all the same.
    void promise(int count);
    /// Gives what is still promised, and gives back a deposit.
    void settle();

private:
    Core& core_;
    DebugPrinter print_;
    int _coins = 0;
    int promised_ = 0;
    int deposit_ = 0;
    /// The last write failed, so the file is behind.
    bool unsaved_ = false;
};

}  // namespace zarvelo
