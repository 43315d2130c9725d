#pragma once

class CGridCtrl;

// The room a grid needs to show all its columns (or rows) without
// scrolling, its frame included; dialogs fit themselves to their tables.
int GridFullWidth(const CGridCtrl& grid);
int GridFullHeight(const CGridCtrl& grid);
