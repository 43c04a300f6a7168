// Command identifiers. The program's own four keep the values they were given; the others
// are the values the standard commands have always had, so a command is the same number in
// the menu, the accelerators and the handlers.
#pragma once

namespace tessarim {

// The program's own settings commands.
inline constexpr int ID_SETUP_AUTO = 0x8003;
inline constexpr int ID_SETUP_MANUAL = 0x8004;
inline constexpr int ID_SOUND_ON = 0x8005;
inline constexpr int ID_SOUND_OFF = 0x8006;
// The notes commands of the edit menu.
inline constexpr int ID_NOTES_FILL = 0x8007;
inline constexpr int ID_NOTES_CLEAR = 0x8008;

// The commands of the 補助 menu.
inline constexpr int ID_VIEW_SCALE_1 = 0x8010;  // 1 to 3 times: ID_VIEW_SCALE_1 + k - 1
inline constexpr int ID_VIEW_SCALE_2 = 0x8011;
inline constexpr int ID_VIEW_SCALE_3 = 0x8012;
inline constexpr int ID_RESUME_GAME = 0x8013;
inline constexpr int ID_KEEP_HERE = 0x8014;      // shown only in a window that does not keep
inline constexpr int ID_RECENT_FILE_1 = 0x8018;  // the newest; the n-th is + n - 1
inline constexpr int ID_STARS_ANY = 0x8020;  // おまかせ; ★ to ★★★★★ are ID_STARS_ANY + k
inline constexpr int ID_STARS_5 = 0x8025;
inline constexpr int ID_HINT = 0x8026;
inline constexpr int ID_CHECK_DIGITS = 0x8027;
inline constexpr int ID_SHOW_COMBINATIONS = 0x8028;
inline constexpr int ID_SHOW_CLOCK = 0x8029;
inline constexpr int ID_RECORDS = 0x802A;
// The painted buttons, pressed from the keyboard and the ゲーム menu.
inline constexpr int ID_UPPER_BUTTON = 0x8040;
inline constexpr int ID_LOWER_BUTTON = 0x8041;
inline constexpr int ID_MODE_SWITCH = 0x8042;
// The 補助 menu's pause, start again and play settings.
inline constexpr int ID_PAUSE = 0x8043;
inline constexpr int ID_PLAY_AGAIN = 0x8044;
inline constexpr int ID_READABLE_NOTES = 0x8045;
inline constexpr int ID_RESUME_AT_START = 0x8046;
inline constexpr int ID_TINT_RUNS = 0x8047;
// The puzzle of the day and the puzzle book.
inline constexpr int ID_DAILY_PUZZLE = 0x8050;
inline constexpr int ID_PRINT_BOOK = 0x8051;
// The language of the window (自動, 日本語, English) and its help page.
inline constexpr int ID_LANGUAGE_AUTO = 0x8060;
inline constexpr int ID_LANGUAGE_JAPANESE = 0x8061;
inline constexpr int ID_LANGUAGE_ENGLISH = 0x8062;
inline constexpr int ID_HELP_HOW_TO_PLAY = 0x8063;

// Standard commands.
inline constexpr int ID_FILE_NEW = 0xE100;
inline constexpr int ID_FILE_OPEN = 0xE101;
inline constexpr int ID_FILE_SAVE = 0xE103;
inline constexpr int ID_FILE_SAVE_AS = 0xE104;
inline constexpr int ID_FILE_PRINT_SETUP = 0xE106;
inline constexpr int ID_FILE_PRINT = 0xE107;
inline constexpr int ID_FILE_PRINT_DIRECT = 0xE108;
inline constexpr int ID_FILE_PRINT_PREVIEW = 0xE109;
inline constexpr int ID_EDIT_COPY = 0xE122;
inline constexpr int ID_EDIT_PASTE = 0xE125;
inline constexpr int ID_EDIT_UNDO = 0xE12B;
inline constexpr int ID_EDIT_REDO = 0xE12C;
inline constexpr int ID_APP_ABOUT = 0xE140;
inline constexpr int ID_APP_EXIT = 0xE141;

}  // namespace tessarim
