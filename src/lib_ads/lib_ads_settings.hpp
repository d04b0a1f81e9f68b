#pragma once

#include <string_view>

namespace zarvelo::ads {

/// The ad configuration that holds until a valid one has been downloaded. Its ids are made up.
inline constexpr std::string_view lib_ads_settings = R"({
  "c": "-- Default Country --", "cc": "00", "eu": "0", "d": "2018-12-05",
  "ts": "2018-12-06 10:25:22", "a": "zarvelo", "u": "1", "uh": "6", "h": "new_customer",
  "tba": "120",
  "s": {
    "play": [
      {"p": "chartboost", "pid": "00000000000000000000a001",
       "sid": "000000000000000000000000000000000000b001", "tid": "19",
       "ty": "interstitial", "pr": 1, "we": "3", "v": "10", "cap": "1",
       "t": "60", "s": 0, "f": 0, "par": "", "mid": 0, "fpe": 0},
      {"p": "admob", "pid": "ad-account-0000000000000000/0000000001",
       "sid": "ad-account-0000000000000000~0000000002", "tid": "",
       "ty": "interstitial", "pr": 2, "we": "1", "v": "10", "cap": "1",
       "t": "60", "s": 0, "f": 0, "par": "", "mid": 0, "fpe": 0}
    ],
    "itunes": [
      {"p": "chartboost", "pid": "00000000000000000000a002",
       "sid": "000000000000000000000000000000000000b002", "tid": "111",
       "ty": "interstitial", "pr": 1, "we": "1", "v": "4", "cap": "2",
       "t": "60", "s": 0, "f": 0, "par": "", "mid": 0, "fpe": 0},
      {"p": "admob", "pid": "ad-account-0000000000000000/0000000003",
       "sid": "ad-account-0000000000000000~0000000004", "tid": "",
       "ty": "interstitial", "pr": 2, "we": "1", "v": "4", "cap": "1",
       "t": "60", "s": 0, "f": 0, "par": "", "mid": 0, "fpe": 0}
    ]
  }
})";

}  // namespace zarvelo::ads
