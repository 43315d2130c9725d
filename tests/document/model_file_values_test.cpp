#include <gtest/gtest.h>

#include "tests/document/model_file_fixtures.h"
#include "tests/document/supported_model.h"

namespace {

// The warning lists one repair per line, each after "- ".
bool HasRepair(const std::string& warning, const std::string& repair)
{
    return ("\n" + warning + "\n").find("\n- " + repair + "\n") != std::string::npos;
}

// A value the reader cannot use used to keep the field's value without a
// word: "tunnel trend: 1e400" opened as a trend of 0, "gamma rock: 1e308"
// gave every wedge an infinite weight. Each such value still keeps the
// field's value, and the one warning names it with its line (the section
// header is line 4, its first key line 5).
struct SValueCase
{
    const char* name;
    const char* section;
    const char* line;
    const char* warning;  // empty: the value is taken without a word
};

TEST(ModelFileValues, UnusableValuesAreNamedWithTheirLine)
{
    const SValueCase cases[] = {
        {"a trend that overflows", "project settings:", "  tunnel trend: 1e400",
         "line 5: tunnel trend \"1e400\" is not a usable number; 0 is kept"},
        {"a unit weight beyond any rock", "project settings:", "  gamma rock: 1e308",
         "line 5: gamma rock \"1e308\" lies outside (0, 1000000000]; 2.7 t/m3 is kept"},
        {"a unit weight of zero", "project settings:", "  gamma water: 0",
         "line 5: gamma water \"0\" lies outside (0, 1000000000]; 0.981 t/m3 is kept"},
        {"a trend beyond a full turn", "project settings:", "  tunnel trend: 360.5",
         "line 5: tunnel trend \"360.5\" lies outside [-360, 360]; 0 is kept"},
        {"a comma as decimal separator", "project settings:", "  gamma rock: 2,7",
         "line 5: gamma rock \"2,7\" was read as 2"},
        {"a key in other letters", "project settings:", "  Gamma Rock: 2.6",
         "line 5: no value for gamma rock in \"Gamma Rock: 2.6\"; 2.7 t/m3 is kept"},
        {"negative zero", "project settings:", "  design factor of safety: -0",
         "line 5: design factor of safety \"-0\" is not a usable number; 1.5 is kept"},
        {"an integer beyond 32 bits", "start optimization settings:", "  num trend: 4294967297",
         "line 5: num trend \"4294967297\" is not a usable whole number; 37 is kept"},
        {"a study bound beyond a full turn", "start optimization settings:", "  minimum trend: -400",
         "line 5: minimum trend \"-400\" lies outside [-360, 360]; 0 is kept"},
        {"a flag that is neither", "seismic forces:", "  enabled: maybe",
         "line 5: enabled \"maybe\" is neither yes nor no; no is kept"},
        {"a seismic plunge beyond the dialog", "seismic forces:", "  plunge: 200",
         "line 5: plunge \"200\" lies outside [-180, 180]; 90 is kept"},
        {"a negative Young's modulus", "stresses:", "  Young's modulus: -5",
         "line 5: Young's modulus \"-5\" lies outside (0, 1000000000]; 500000 t/m2 is kept"},
        // The stress analysis solves for a ratio below 0.5 alone.
        {"a Poisson's ratio of 0.5", "stresses:", "  Poisson ratio: 0.5",
         "line 5: Poisson ratio \"0.5\" lies outside (0, 0.5); 0.25 is kept"},
        {"a Poisson's ratio of 1", "stresses:", "  Poisson ratio: 1",
         "line 5: Poisson ratio \"1\" lies outside (0, 0.5); 0.25 is kept"},
        {"a principal stress trend of a full turn", "stresses:", "  sigma1 trend: 360",
         "line 5: sigma1 trend \"360\" lies outside [0, 360); 0 is kept"},
        {"an escape sequence in a value", "project settings:", "  gamma rock: \x1B[31m",
         "line 5: gamma rock \"\\x1B[31m\" is not a usable number; 2.7 t/m3 is kept"},
        {"a long damaged value, quoted in part", "project settings:",
         "  tunnel plunge: xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
         "line 5: tunnel plunge \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\" is not a usable "
         "number; 0 is kept"},
        {"a list without its count line", "start materials:", "",
         "line 5: the line after the header of materials holds no \"num\"; the count is taken as 1"},
        // The ends of each range are accepted.
        {"a trend of -360", "project settings:", "  tunnel trend: -360", ""},
        {"a plunge of 180", "project settings:", "  tunnel plunge: 180", ""},
        {"a sigma1 plunge of -90", "stresses:", "  sigma1 plunge: -90", ""},
        {"a major stress ratio of 0", "stresses:", "  major horz ratio: 0", ""},
        {"a Poisson's ratio just below 0.5", "stresses:", "  Poisson ratio: 0.49999999999999994", ""},
        {"a unit weight of 1e9", "project settings:", "  gamma rock: 1e9", ""},
        {"a flag written as a number", "seismic forces:", "  enabled: 1", ""},
    };
    for (const SValueCase& row : cases) {
        SCOPED_TRACE(row.name);
        CModelFile file;
        // The stresses section alone has an end line, which a whole file holds.
        const bool stresses = std::string_view(row.section) == "stresses:";
        const std::string body = ModelLines({"", row.section, row.line}) + (stresses ? ModelLines({"end stresses:"}) : "");
        ASSERT_TRUE(file.ReadText(kModelHeader + body));
        const std::string warning = file.GetWarningMessage();
        if (*row.warning == '\0') {
            EXPECT_EQ(warning, "");
            continue;
        }
        EXPECT_TRUE(HasRepair(warning, row.warning)) << warning;
        EXPECT_EQ(warning.find('\x1B'), std::string::npos);
    }
}

// The horseshoe example with a Poisson's ratio the stress analysis refuses
// opens with the ratio named with its line and the default ratio in its place.
TEST(ModelFileValues, APoissonRatioOfHalfOrMoreKeepsTheDefault)
{
    std::string text = ExampleText("tunnel_horseshoe_rock_bolts.tkx");
    const std::string line = "  Poisson ratio: 0.25\r\n";
    ASSERT_NE(text.find(line), std::string::npos);
    text.replace(text.find(line), line.size(), "  Poisson ratio: 0.7\r\n");
    CModelFile file;
    ASSERT_TRUE(file.ReadText(text));
    EXPECT_EQ(file.GetWarningMessage(), "The model file holds values that could not be used as they stand:\n"
                                        "- line 29: Poisson ratio \"0.7\" lies outside (0, 0.5); 0.25 is kept");
    EXPECT_EQ(file.m_content.field_stress.GetPoissonRatio(), 0.25);
}

// A code text the program does not know ("strength type: barton", a
// misspelt bolt type) used to read as the family's first code without a word,
// so a model opened with other joints or bolts than it was saved with. The
// code is kept and named; a known text in other letters is no repair.
struct SCodeCase
{
    const char* name;
    std::vector<const char*> lines;
    const char* warning;  // empty: the text is taken without a word
};

TEST(ModelFileValues, UnknownCodeTextsKeepTheCodeAndAreNamed)
{
    const SCodeCase cases[] = {
        {"a strength model the program does not know",
         {"start materials:", "  num: 1", "  material 1:", "    strength type: hoek-brown",
          "    strength type: barton", "  end material 1:", "end materials:"},
         "line 8: strength type \"barton\" is not known; \"hoek-brown\" is kept"},
        {"a bolt type the program does not know",
         {"start bolt properties:", "  num: 1", "  bolt property 1:", "    type: swellex",
          "    type: rock anchor", "  end bolt property 1:", "end bolt properties:"},
         "line 8: type \"rock anchor\" is not known; \"swellex\" is kept"},
        {"a seismic direction the program does not know", {"seismic forces:", "  direction: sideways"},
         "line 5: direction \"sideways\" is not known; \"sliding\" is kept"},
        {"a seismic direction without text", {"seismic forces:", "  direction:"},
         "line 5: no value for direction in \"direction\"; \"sliding\" is kept"},
        {"a known code in other letters", {"seismic forces:", "  direction: SLIDING"}, ""},
    };
    for (const SCodeCase& row : cases) {
        SCOPED_TRACE(row.name);
        std::string body = ModelLines({""});
        for (const char* line : row.lines)
            body += ModelLines({line});
        CModelFile file;
        ASSERT_TRUE(file.ReadText(kModelHeader + body));
        const std::string warning = file.GetWarningMessage();
        if (*row.warning == '\0')
            EXPECT_EQ(warning, "");
        else
            EXPECT_TRUE(HasRepair(warning, row.warning)) << warning;
    }
}

TEST(ModelFileValues, UnknownCodeTextsLeaveTheCodesAsTheyWere)
{
    CModelFile file;
    ASSERT_TRUE(file.ReadText(
        kModelHeader + ModelLines({"", "start materials:", "  num: 1", "  material 1:", "    strength type: hoek-brown",
                                   "    strength type: barton", "  end material 1:", "end materials:", "",
                                   "start bolt properties:", "  num: 1", "  bolt property 1:", "    type: swellex",
                                   "    type: rock anchor", "  end bolt property 1:", "end bolt properties:", "",
                                   "seismic forces:", "  direction: north east down", "  direction: sideways"})));
    EXPECT_EQ(file.m_content.joint_properties.GetProperty(0)->GetStrengthModel(), kHoekBrown);
    EXPECT_EQ(file.m_content.bolt_properties.GetProperty(0)->GetType(), kBoltSwellex);
    EXPECT_EQ(file.m_content.seismic.GetDirectionType(), CSeismicSettings::kNorthEastDown);
}

// The field keeps the value it had before the line: the default of a fresh
// file object, or what an earlier line of the same key gave it.
TEST(ModelFileValues, UnusableValuesKeepTheFieldsValue)
{
    CModelFile file;
    ASSERT_TRUE(file.ReadText(kModelHeader + ModelLines({"", "project settings:", "  gamma rock: 0.026",
                                                         "  gamma rock: 1e308", "  tunnel trend: 45",
                                                         "  tunnel trend: 1e400", "  gamma water: 2,7"})));
    const CProjectSettings& project = file.m_content.project_settings;
    EXPECT_EQ(project.GetRockUnitWeight(), 0.026);
    EXPECT_EQ(project.GetTrend(), 45.0);
    EXPECT_EQ(project.GetWaterUnitWeight(), 2.0);
}

// A value that cannot be used keeps the default of the model's own unit
// system: "gamma rock: 1e308" in an MPa model used to keep 2.7, the tonnes
// default, read as MN/m3, and made every wedge a hundred times too heavy.
// The defaults are those of the unit weight, field stress, joint and
// shotcrete tables of each system; the warning names the kept value's unit,
// wherever in the section the units line stands.
struct SUnitCase
{
    const char* name;
    const char* units;
    std::vector<const char*> lines;  // after the project settings
    const char* warning;
    double (*kept)(const CModelContent&);
    double expected;
};

TEST(ModelFileValues, KeptValuesAreTheDefaultsOfTheModelsUnits)
{
    const SUnitCase cases[] = {
        {"rock unit weight in MPa", "metric_mpa", {},
         "line 6: gamma rock \"1e308\" lies outside (0, 1000000000]; 0.0265 MN/m3 is kept",
         [](const CModelContent& m) { return m.project_settings.GetRockUnitWeight(); }, 0.0265},
        {"rock unit weight in ksf", "imperial_ksf", {},
         "line 6: gamma rock \"1e308\" lies outside (0, 1000000000]; 0.168 kips/ft3 is kept",
         [](const CModelContent& m) { return m.project_settings.GetRockUnitWeight(); }, 0.168},
        {"water unit weight in tons", "imperial_tons", {"  gamma water: none"},
         "line 8: gamma water \"none\" is not a usable number; 0.0312 t/ft3 is kept",
         [](const CModelContent& m) { return m.project_settings.GetWaterUnitWeight(); }, 0.0312},
        {"Young's modulus in MPa", "metric_mpa", {"", "stresses:", "  Young's modulus: 0", "end stresses:"},
         "line 10: Young's modulus \"0\" lies outside (0, 1000000000]; 5000 MPa is kept",
         [](const CModelContent& m) { return m.field_stress.GetYoungsModulus(); }, 5000.0},
        {"sigma1 in tons", "imperial_tons", {"", "stresses:", "  sigma1 magnitude: 2e9", "end stresses:"},
         "line 10: sigma1 magnitude \"2e9\" lies outside [-1000000000, 1000000000]; 10 t/ft2 is kept",
         [](const CModelContent& m) { return m.field_stress.GetSigma1(); }, 10.0},
        // The second property is added by the read itself.
        {"cohesion in MPa", "metric_mpa",
         {"", "start materials:", "  num: 2", "", "  material 2:", "    cohesion: -1", "  end material 2:", "",
          "end materials:"},
         "line 13: cohesion \"-1\" lies outside [0, 1000000000]; 0.1 MPa is kept",
         [](const CModelContent& m) { return m.joint_properties.GetProperty(1)->GetCohesion(); }, 0.1},
        {"shotcrete unit weight in ksf", "imperial_ksf",
         {"", "start shotcrete properties:", "  num: 2", "", "  start shotcrete 2:", "    unit weight: -1",
          "  end shotcrete 2:", "", "end shotcrete properties:"},
         "line 13: unit weight \"-1\" lies outside [0, 1000000000]; 0.162 kips/ft3 is kept",
         [](const CModelContent& m) { return m.shotcrete_properties.GetProperty(1)->GetUnitWeight(); }, 0.162},
    };
    for (const SUnitCase& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string units = std::string("  units: ") + row.units;
        // The damaged unit weight comes before the units line.
        std::string body = ModelLines({"", "project settings:", "  title: \"units\"", "  gamma rock: 1e308"});
        body += ModelLines({units.c_str()});
        for (const char* line : row.lines)
            body += ModelLines({line});
        SupportedModel model;  // the shotcrete properties are read into a linked model only
        CModelFile file;
        model.Link(file);
        ASSERT_TRUE(file.ReadText(kModelHeader + body));
        const std::string warning = file.GetWarningMessage();
        EXPECT_NE(warning.find(row.warning), std::string::npos) << warning;
        EXPECT_EQ(row.kept(file.m_content), row.expected);
    }
}

// Every joint property field carries the range of its dialog field.
struct SJointCase
{
    const char* key;
    const char* value;
    const char* range;  // empty: accepted
};

TEST(ModelFileValues, JointPropertiesAndSetsFollowTheirDialogs)
{
    const SJointCase cases[] = {
        {"friction", "90", "[0, 90)"},
        {"friction", "89.9", ""},
        {"phib", "-1", "[0, 90)"},
        {"waviness", "90", "[0, 90)"},
        {"cohesion", "-0.1", "[0, 1000000000]"},
        {"cohesion", "0", ""},
        {"hoek s", "1.5", "[0, 1]"},
        {"gen hb s", "1", ""},
        {"gen hb a", "1", "(0, 1)"},
        {"gen hb a", "0.5", ""},
        {"jcs", "2e9", "[0, 1000000000]"},
        {"wp gravity elevation", "200000", "[0, 100000]"},
        {"power a", "-1e10", "[-1000000000, 1000000000]"},
        {"power d", "-3", ""},
    };
    for (const SJointCase& row : cases) {
        const std::string line = std::string("    ") + row.key + ": " + row.value;
        SCOPED_TRACE(line);
        CModelFile file;
        ASSERT_TRUE(file.ReadText(kModelHeader + ModelLines({"", "start materials:", "  num: 1", "", "  material 1:",
                                                             line.c_str(), "  end material 1:", "",
                                                             "end materials:"})));
        const std::string warning = file.GetWarningMessage();
        if (*row.range == '\0') {
            EXPECT_EQ(warning, "");
            continue;
        }
        const std::string repair = std::string("line 8: ") + row.key + " \"" + row.value + "\" lies outside " +
                                   row.range + "; ";
        EXPECT_NE(warning.find(repair), std::string::npos) << warning;
    }

    CModelFile joints;
    ASSERT_TRUE(joints.ReadText(kModelHeader + ModelLines({"", "start joints:", "  num: 3", "", "  joint 1:",
                                                           "    dip: 91", "    dip direction: 360",
                                                           "  end joint 1:", "", "end joints:"})));
    EXPECT_NE(joints.GetWarningMessage().find("line 8: dip \"91\" lies outside [0, 90]; 45 is kept"),
              std::string::npos)
        << joints.GetWarningMessage();
    EXPECT_EQ(joints.m_content.joint_sets.GetJointSet(0)->GetDip(), CModelContent().joint_sets.GetJointSet(0)->GetDip());
    EXPECT_EQ(joints.m_content.joint_sets.GetJointSet(0)->GetDipDirection(), 360.0);
}

// Support values: capacities, pressures and the shotcrete's weight are
// magnitudes, the bond length a percentage; a point needs its two numbers.
TEST(ModelFileValues, SupportValuesFollowTheirDialogs)
{
    SupportedModel model;
    CModelFile file;
    model.Link(file);
    const std::string body = ModelLines({
        "", "start bolt properties:", "  num: 1", "", "  bolt property 1:", "    type: grouted dowel", "",
        "    grouted dowel:", "      tensile capacity: 1e300", "      bond length percent: 101",
        "    end grouted dowel:", "", "  end bolt property 1:", "", "end bolt properties:", "",
        "start shotcrete properties:", "  num: 1", "", "  start shotcrete 1:", "    unit weight: -0.02",
        "  end shotcrete 1:", "", "end shotcrete properties:", "", "installed pressure at ends:",
        "  pressure: -1e12", "", "end installed pressure at ends:", "", "bolt pattern at ends:",
        "  center point: 1;2", "end bolt pattern at ends:"});
    ASSERT_TRUE(file.ReadText(kModelHeader + body));
    const std::string warning = file.GetWarningMessage();
    for (const char* expected : {"line 11: tensile capacity \"1e300\" lies outside [0, 1000000000]",
                                 "line 12: bond length percent \"101\" lies outside [0, 100]",
                                 "line 23: unit weight \"-0.02\" lies outside [0, 1000000000]",
                                 "line 29: pressure \"-1e12\" lies outside [-1000000000, 1000000000]; 0.1 is kept",
                                 "line 34: center point \"1;2\" is not two usable numbers; the point was not read"}) {
        EXPECT_NE(warning.find(expected), std::string::npos) << expected << "\n" << warning;
    }
    EXPECT_EQ(model.endPressure.GetPressure(), 0.1);
}

// Undo snapshots give back what the program held, even a value no dialog
// accepts (a DOS input file brings its friction angles in unchecked): an
// undo must not quietly put a default in its place.
TEST(ModelFileValues, SnapshotReadsTakeEveryFiniteValue)
{
    const std::string body = ModelLines({"", "start materials:", "  num: 1", "", "  material 1:", "    friction: 90",
                                         "  end material 1:", "", "end materials:", "", "project settings:",
                                         "  tunnel trend: 400", "  gamma rock: 1e400"});
    CModelFile file;
    file.SetRangesChecked(false);
    ASSERT_TRUE(file.ReadText(kModelHeader + body));
    EXPECT_EQ(file.m_content.joint_properties.GetProperty(0)->GetFrictionAngle(), 90.0);
    EXPECT_EQ(file.m_content.project_settings.GetTrend(), 400.0);
    // What is no number at all is still refused, and named.
    EXPECT_EQ(file.m_content.project_settings.GetRockUnitWeight(), CProjectSettings().GetRockUnitWeight());
    EXPECT_NE(file.GetWarningMessage().find("line 15: gamma rock \"1e400\" is not a usable number"),
              std::string::npos);
}

}  // namespace
