#pragma once
// Windows virtual keys, the key numbers of the keyboard events (TKeyEvent). Letters and digits
// are their upper-case ASCII codes ('A' is 65, '0' is 48); the punctuation keys (VK_OEM_*) are
// named by their place on a US keyboard, whatever the layout prints on them.

#include <cstdint>

constexpr std::uint16_t VK_BACK = 8;
constexpr std::uint16_t VK_TAB = 9;
constexpr std::uint16_t VK_CLEAR = 12;
constexpr std::uint16_t VK_RETURN = 13;
constexpr std::uint16_t VK_SHIFT = 16;
constexpr std::uint16_t VK_CONTROL = 17;
constexpr std::uint16_t VK_MENU = 18; // Alt
constexpr std::uint16_t VK_PAUSE = 19;
constexpr std::uint16_t VK_CAPITAL = 20;
constexpr std::uint16_t VK_ESCAPE = 27;
constexpr std::uint16_t VK_SPACE = 32;
constexpr std::uint16_t VK_PRIOR = 33; // Page Up
constexpr std::uint16_t VK_NEXT = 34;  // Page Down
constexpr std::uint16_t VK_END = 35;
constexpr std::uint16_t VK_HOME = 36;
constexpr std::uint16_t VK_LEFT = 37;
constexpr std::uint16_t VK_UP = 38;
constexpr std::uint16_t VK_RIGHT = 39;
constexpr std::uint16_t VK_DOWN = 40;
constexpr std::uint16_t VK_SNAPSHOT = 44; // Print Screen
constexpr std::uint16_t VK_INSERT = 45;
constexpr std::uint16_t VK_DELETE = 46;
constexpr std::uint16_t VK_HELP = 47;
constexpr std::uint16_t VK_LWIN = 91;
constexpr std::uint16_t VK_RWIN = 92;
constexpr std::uint16_t VK_APPS = 93; // the menu key
constexpr std::uint16_t VK_NUMPAD0 = 96;
constexpr std::uint16_t VK_NUMPAD1 = 97;
constexpr std::uint16_t VK_NUMPAD2 = 98;
constexpr std::uint16_t VK_NUMPAD3 = 99;
constexpr std::uint16_t VK_NUMPAD4 = 100;
constexpr std::uint16_t VK_NUMPAD5 = 101;
constexpr std::uint16_t VK_NUMPAD6 = 102;
constexpr std::uint16_t VK_NUMPAD7 = 103;
constexpr std::uint16_t VK_NUMPAD8 = 104;
constexpr std::uint16_t VK_NUMPAD9 = 105;
constexpr std::uint16_t VK_MULTIPLY = 106;
constexpr std::uint16_t VK_ADD = 107;
constexpr std::uint16_t VK_SUBTRACT = 109;
constexpr std::uint16_t VK_DECIMAL = 110;
constexpr std::uint16_t VK_DIVIDE = 111;
constexpr std::uint16_t VK_F1 = 112;
constexpr std::uint16_t VK_F2 = 113;
constexpr std::uint16_t VK_F3 = 114;
constexpr std::uint16_t VK_F4 = 115;
constexpr std::uint16_t VK_F5 = 116;
constexpr std::uint16_t VK_F6 = 117;
constexpr std::uint16_t VK_F7 = 118;
constexpr std::uint16_t VK_F8 = 119;
constexpr std::uint16_t VK_F9 = 120;
constexpr std::uint16_t VK_F10 = 121;
constexpr std::uint16_t VK_F11 = 122;
constexpr std::uint16_t VK_F12 = 123;
constexpr std::uint16_t VK_F13 = 124;
constexpr std::uint16_t VK_F14 = 125;
constexpr std::uint16_t VK_F15 = 126;
constexpr std::uint16_t VK_F16 = 127;
constexpr std::uint16_t VK_F17 = 128;
constexpr std::uint16_t VK_F18 = 129;
constexpr std::uint16_t VK_F19 = 130;
constexpr std::uint16_t VK_F20 = 131;
constexpr std::uint16_t VK_F21 = 132;
constexpr std::uint16_t VK_F22 = 133;
constexpr std::uint16_t VK_F23 = 134;
constexpr std::uint16_t VK_F24 = 135;
constexpr std::uint16_t VK_NUMLOCK = 144;
constexpr std::uint16_t VK_SCROLL = 145;
constexpr std::uint16_t VK_OEM_1 = 186; // ; and :
constexpr std::uint16_t VK_OEM_PLUS = 187;
constexpr std::uint16_t VK_OEM_COMMA = 188;
constexpr std::uint16_t VK_OEM_MINUS = 189;
constexpr std::uint16_t VK_OEM_PERIOD = 190;
constexpr std::uint16_t VK_OEM_2 = 191; // / and ?
constexpr std::uint16_t VK_OEM_3 = 192; // ` and ~
constexpr std::uint16_t VK_OEM_4 = 219; // [ and {
constexpr std::uint16_t VK_OEM_5 = 220; // \ and |
constexpr std::uint16_t VK_OEM_6 = 221; // ] and }
constexpr std::uint16_t VK_OEM_7 = 222; // ' and "

// The virtual key of qtKey, a Qt::Key value; keypad tells a key of the numeric keypad (Qt's
// keypad modifier), whose digits and operators have keys of their own. A shifted character names
// the key that types it on a US keyboard ('!' is '1'). 0 for a key without a virtual key.
std::uint16_t VirtualKeyFromQt(int qtKey, bool keypad);
