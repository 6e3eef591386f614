// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The names the windows give their parts (objectNames): what automation and
// the tests find them by. Both the windows and the tests take them from here,
// so a mistyped name fails to compile rather than finding nothing.
namespace tavrel::names {

// The main window and its controls.
inline constexpr char kMainWindow[] = "mainWindow";
inline constexpr char kClient[] = "client";
inline constexpr char kModeLabel[] = "modeLabel";
inline constexpr char kInput[] = "input";
inline constexpr char kOk[] = "ok";
inline constexpr char kResults[] = "results";
inline constexpr char kAnnouncer[] = "announcer";

// Its menus and the commands on them, named after the commands.
inline constexpr char kMenuBar[] = "menuBar";
inline constexpr char kWindowMenu[] = "windowMenu";
inline constexpr char kMinimize[] = "minimize";
inline constexpr char kExit[] = "exit";
inline constexpr char kHelp[] = "help";
inline constexpr char kModeMenu[] = "modeMenu";
inline constexpr char kListMenu[] = "listMenu";
inline constexpr char kCopySelectedEntry[] = "copySelectedEntry";
inline constexpr char kDeleteSelectedEntry[] = "deleteSelectedEntry";
inline constexpr char kClearList[] = "clearList";
inline constexpr char kSaveList[] = "saveList";
inline constexpr char kPrintList[] = "printList";
inline constexpr char kSettingsMenu[] = "settingsMenu";
inline constexpr char kDefineRanges[] = "defineRanges";
inline constexpr char kSetMultiples[] = "setMultiples";
// A command on no menu: the mode label's random number, by its key.
inline constexpr char kRandomNumber[] = "randomNumber";

// The Mode menu's items are named in the table of modes (actionName).

// The about window and its parts.
inline constexpr char kAboutWindow[] = "aboutWindow";
inline constexpr char kAboutIcon[] = "icon";
inline constexpr char kAboutHeading[] = "heading";
inline constexpr char kAboutVersion[] = "version";
inline constexpr char kAboutCreator[] = "creator";
inline constexpr char kAboutReleaseDate[] = "releaseDate";
inline constexpr char kWebsiteButton[] = "website";
inline constexpr char kOnlineHelpButton[] = "onlineHelp";
inline constexpr char kGettingStarted[] = "gettingStarted";

// The dialogs the windows open.
inline constexpr char kMessageBox[] = "messageBox";
inline constexpr char kInputBox[] = "inputBox";
inline constexpr char kSaveDialog[] = "saveDialog";
inline constexpr char kSaveProgress[] = "saveProgress";
inline constexpr char kPrintProgress[] = "printProgress";

}  // namespace tavrel::names
