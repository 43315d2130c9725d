#pragma once

#include "model/bolt_pattern.h"
#include "model/end_bolt_pattern.h"

// Values that prefill new support items and remember the dialog pages last shown.
struct CSupportDefaults {
    int current_shotcrete_property = 0;
    double default_perimeter_pressure = 0.1;
    int default_passive = 1;
    int last_input_data_page = 0;
    int current_bolt_property = 0;
    int last_display_options_page = 0;
    int side_bar_axis_quantity = 8216;
    // The stress type the Field Stress dialog offers while stresses are off.
    int remembered_stress_type = 1;
    CBoltPattern perimeter_bolt_pattern;
    CEndBoltPattern end_bolt_pattern;
};
