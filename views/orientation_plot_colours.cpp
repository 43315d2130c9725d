/*
 * Switches the colour scale carried by the results between the grey and the coloured map, in
 * place.
 */
#include "views/orientation_plot_colours.h"

#include "document/optimization_data.h"
#include "drawing/contour/colour_scale.h"

void UseOrientationPlotColours(COptimizationData& data, bool grey)
{
    CColourScale* scale = data.GetColourScale();
    if (scale == nullptr)
        return;
    scale->SetColourMap(grey ? kColourMapWhiteToBlack : kColourMapBlueToRed);
    scale->SetSteps(kOrientationPlotColourSteps);
    // Comes last so that the table reflects both settings above.
    scale->BuildColourTable();
}
