#pragma once

class CCommandRouter;
class IDocumentHost;
class QObject;

// A drag or a grab of the mouse in any view ends as its release would end it
// whenever something else takes over: before every command the router runs
// (menus, keys, buttons, and the save question of a window being closed),
// and when a modal window opens over the program's windows, which a view
// holding the mouse would otherwise keep from every click. Undo and Redo
// end them through the document host, a closing window through its frame.
// The watch lasts as long as `owner`.
void EndMouseWorkOnTakeOver(CCommandRouter& router, IDocumentHost& host, QObject& owner);
