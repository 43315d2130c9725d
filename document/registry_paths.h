#pragma once

// The program's registry key under HKEY_CURRENT_USER and the keys the document uses below it.
inline constexpr const char* kAppRegistryKey = "Software\\Stravik\\Teskra 3.0";
inline constexpr const char* kAppDefaultsRegistryKey = "Software\\Stravik\\Teskra 3.0\\Defaults";
inline constexpr const char* kWarningsRegistryKey = "Software\\Stravik\\Teskra 3.0\\Warnings";
// The drawing database's options; earlier runs stored them under exactly this
// name, with no backslash before "dbState".
inline constexpr const char* kDatabaseOptionsKey = "Software\\Stravik\\Teskra 3.0dbState";
inline constexpr const char* kInfoViewerFilterKey = "Software\\Stravik\\Teskra 3.0\\Defaults\\DataFilterInfoViewer";
