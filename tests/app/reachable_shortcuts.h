#pragma once

#include <map>
#include <string>
#include <vector>

#include <QKeySequence>

class QObject;

// The enabled actions and shortcuts that a key pressed now would reach, by
// key sequence, as the shortcut map decides it: each one's context checked
// against the focused widget and the active window (a popup counts as the
// active window; an action in a menu reaches as far as the menu's own item
// does; one within a model's window only while the focus is inside it). A
// key sequence with two owners here is an "Ambiguous shortcut overload": the
// key then does nothing.
std::map<QKeySequence, std::vector<QObject*>> ReachableShortcutOwners();

// The owners' names for a failure message: an action's text, a shortcut's
// key, each with its class and the widgets it belongs to.
std::string DescribeShortcutOwners(const std::vector<QObject*>& owners);
