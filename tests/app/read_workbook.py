#!/usr/bin/env python3
"""Prints what a workbook holds as JSON, read by openpyxl, a reader of its own:
every non-empty cell of the first sheet with its value (a formula as its
text) and solid fill colour, and the widths of the columns that have one."""
import json
import sys

import openpyxl

book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
cells = {}
for row in sheet.iter_rows():
    for cell in row:
        if cell.value is None:
            continue
        fill = cell.fill
        colour = ""
        if fill is not None and fill.fill_type == "solid" and fill.fgColor is not None and fill.fgColor.type == "rgb":
            colour = fill.fgColor.rgb[-6:]
        cells[cell.coordinate] = {"value": str(cell.value), "fill": colour}
widths = {key: dim.width for key, dim in sheet.column_dimensions.items() if dim.width}
json.dump({"sheets": len(book.worksheets), "cells": cells, "widths": widths}, sys.stdout)
