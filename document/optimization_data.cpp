/*
 * Keeps one grid of values per quantity for an orientation scan, looks sets up by code, evaluates
 * user equations cell by cell and turns cells back into axes. The grid needs a size before sets
 * can be added, and the sets that equations draw on must exist before the equations are evaluated.
 * For each cell the plain values have to be stored before EvaluateEquations, because the parser is
 * bound to this object as its data source. DBL_MAX stands for an undefined value throughout, and
 * m_current selects the set that the current-set queries read.
 */
#include "document/optimization_data.h"

#include <atomic>
#include <cfloat>
#include <climits>

#include "document/quantity_combo_box.h"
#include "document/quantity_names.h"

namespace {

constexpr int kFirstCountCode = 8205;
constexpr int kLastCountCode = 8215;

// Atomic, so that objects built on different threads still get different numbers. The increment
// comes before the read, so the first serial is 1 and a view can hold 0 for "built from nothing".
std::atomic<unsigned long long> g_last_serial{0};

}  // namespace

COptimizationData::COptimizationData(const IStudyAxisSource* axis) : m_axis(axis), m_serial(++g_last_serial) {}

void COptimizationData::SetGridSize(int trendCount, int plungeCount)
{
    // The counts are kept as well as passed on, because AddDataSet gives them to sets created
    // later.
    m_trend_count = trendCount;
    m_plunge_count = plungeCount;
    for (const auto& set : m_sets)
        set->SetGridSize(trendCount, plungeCount);
}

bool COptimizationData::AddDataSet(int code, const std::string& unit, const std::string& format,
                                   const std::string& variableName, const std::string& shortName,
                                   const std::string& description, bool axisSet)
{
    if (m_trend_count < 1 || m_plunge_count < 1)
        return false;
    auto set = std::make_unique<COptimizationDataSet>(code, unit, format, variableName, shortName, description,
                                                      axisSet);
    set->SetGridSize(m_trend_count, m_plunge_count);
    // The vector owns the sets through pointers, so a set's address from GetDataSet stays valid
    // when later additions make the vector grow.
    m_sets.push_back(std::move(set));
    return true;
}

int COptimizationData::FindDataSet(int code) const
{
    for (std::size_t k = 0; k < m_sets.size(); ++k) {
        if (m_sets[k]->GetCode() == code)
            return static_cast<int>(k);
    }
    return -1;
}

int COptimizationData::PlottableQuantity(int code) const
{
    return FindDataSet(code) < 0 ? kQuantityCodeSupportPressure : code;
}

COptimizationDataSet* COptimizationData::GetDataSet(int index)
{
    // Any index outside the list gives null, including the -1 of FindDataSet and of an unset
    // m_current, so callers pass those straight in and test only the pointer.
    return index >= 0 && index < GetDataSetCount() ? m_sets[static_cast<std::size_t>(index)].get() : nullptr;
}

const COptimizationDataSet* COptimizationData::GetDataSet(int index) const
{
    return index >= 0 && index < GetDataSetCount() ? m_sets[static_cast<std::size_t>(index)].get() : nullptr;
}

double COptimizationData::GetValue(int i, int j) const
{
    const COptimizationDataSet* set = GetCurrentSet();
    return set ? set->GetValue(i, j) : DBL_MAX;
}

void COptimizationData::SetValue(int i, int j, int code, double value)
{
    // Storing also moves the current set: after a cell has been filled, the views' set is the one
    // written last until another is selected. A code without a set leaves none current, and the
    // value is dropped.
    SelectQuantity(code);
    if (COptimizationDataSet* set = GetDataSet(m_current))
        set->SetValue(i, j, value);
}

std::string COptimizationData::GetCurrentShortName() const
{
    const COptimizationDataSet* set = GetCurrentSet();
    return set ? set->GetName(true) : std::string();
}

void COptimizationData::GetCurrentMinMax(double& minimum, double& maximum) const
{
    // The limits start inverted, so without a current set the caller gets a minimum above the
    // maximum and can tell that there is no range.
    minimum = DBL_MAX;
    maximum = -DBL_MAX;
    if (const COptimizationDataSet* set = GetCurrentSet())
        set->GetMinMax(minimum, maximum);
}

std::string COptimizationData::FormatCurrentValueText(const CDecimalPlaces* decimals, double trend, double plunge,
                                                      double value) const
{
    const COptimizationDataSet* set = GetCurrentSet();
    return set ? set->FormatValueText(decimals, trend, plunge, value) : std::string();
}

void COptimizationData::SetShown(int code, bool shown, bool exclusive)
{
    // The others are hidden before the code is looked up, so an exclusive call with an unknown
    // code leaves no set shown.
    if (exclusive) {
        for (const auto& set : m_sets)
            set->SetShown(false);
    }
    if (COptimizationDataSet* set = GetDataSet(FindDataSet(code)))
        set->SetShown(shown);
}

int COptimizationData::CountShown() const
{
    int count = 0;
    for (const auto& set : m_sets)
        count += set->IsShown() ? 1 : 0;
    return count;
}

void COptimizationData::GetQuantityList(std::vector<std::string>& variableNames,
                                        std::vector<std::string>& descriptions, std::vector<int>& codes) const
{
    variableNames.clear();
    descriptions.clear();
    codes.clear();
    for (const auto& set : m_sets) {
        // Leaving out the equation sets keeps one equation from naming another. Axis sets stay in
        // the list, unlike in the combo box.
        if (set->GetCode() >= kFirstEquationQuantityCode)
            continue;
        variableNames.push_back(set->GetVariableName());
        descriptions.push_back(set->GetName(false));
        codes.push_back(set->GetCode());
    }
}

// Reads the set directly, so evaluating an equation leaves the current set
// (the one the views plot) alone.
double COptimizationData::GetQuantityValue(int code, int i, int j) const
{
    const COptimizationDataSet* set = GetDataSet(FindDataSet(code));
    return set ? set->GetValue(i, j) : DBL_MAX;
}

void COptimizationData::FillQuantityCombo(IQuantityComboBox& combo, bool addConstantSize, int codeToSelect) const
{
    combo.ResetContent();
    // Mirrors the combo's items in order. Skipped axis sets make an item's position differ from
    // its set's index, so the selection is searched for here and not with FindDataSet.
    std::vector<int> codes;
    for (const auto& set : m_sets) {
        if (set->IsAxisSet())
            continue;
        combo.AddItem(set->GetName(true), set->GetCode());
        codes.push_back(set->GetCode());
    }
    if (addConstantSize) {
        combo.AddItem("Constant Size (no scaling)", kQuantityCodeConstantSize);
        codes.push_back(kQuantityCodeConstantSize);
    }
    // Stays -1, meaning no selection, when the wanted code has no item; the loop below stops at
    // the first match.
    int selected = -1;
    for (std::size_t k = 0; k < codes.size() && selected < 0; ++k) {
        if (codes[k] == codeToSelect)
            selected = static_cast<int>(k);
    }
    combo.Enable(!codes.empty());
    combo.SetCurrentSelection(selected);
}

void COptimizationData::AddEquationSets(const CNameValueList& equations)
{
    m_parser.BindDataSource(this);
    for (int k = 0; k < equations.GetSize(); ++k) {
        const CNameValuePair& equation = equations[k];
        // The code follows from the equations already held, not from k, so a second call continues
        // the numbering: with two held, the next gets 8220. An equation is kept only if its set
        // was created, which keeps set 8218 + k paired with equation k.
        if (AddDataSet(kFirstEquationQuantityCode + m_equations.GetSize(), "", "%g", "", equation.name,
                       equation.name, false))
            m_equations.Add(equation);
    }
}

void COptimizationData::EvaluateEquations(int i, int j)
{
    // The cell is set once, ahead of the loop, and holds for all the equations.
    m_parser.SetCurrentCell(i, j);
    for (int k = 0; k < m_equations.GetSize(); ++k) {
        COptimizationDataSet* set = GetDataSet(FindDataSet(kFirstEquationQuantityCode + k));
        if (!set)
            continue;
        m_parser.SetExpression(m_equations[k].value);
        double result = DBL_MAX;
        // A failed evaluation stores DBL_MAX whatever it left in the result. Writing to the set
        // directly, not through the member SetValue, leaves the plotted set unchanged.
        set->SetValue(i, j, m_parser.Evaluate(result) ? result : DBL_MAX);
    }
}

STrendPlunge COptimizationData::GetCurrentAxis() const
{
    if (!m_axis)
        return {DBL_MAX, DBL_MAX};
    return {m_axis->GetTunnelTrend(), m_axis->GetTunnelPlunge()};
}

std::optional<STrendPlunge> COptimizationData::OrientationOfCell(int i, int j) const
{
    // INT_MAX is the "no cell" mark that OrientationOfExtreme starts from; it must be caught
    // before it is used as a grid index.
    if (i == INT_MAX || j == INT_MAX)
        return std::nullopt;
    const STrendPlunge axis = GetCurrentAxis();
    switch (m_settings.GetRangeType()) {
    case kRangeOfTrend:
        // In a study of one angle the cell gives only that angle. The other is read from the axis
        // source at the time of the call, so it follows the opening's axis if that has moved since
        // the scan.
        return STrendPlunge{m_settings.GetTrendAt(i), axis.plunge};
    case kRangeOfPlunge:
        return STrendPlunge{axis.trend, m_settings.GetPlungeAt(j)};
    default:
        return STrendPlunge{m_settings.GetTrendAt(i), m_settings.GetPlungeAt(j)};
    }
}

std::optional<STrendPlunge> COptimizationData::OrientationOfExtreme(const COptimizationDataSet* set,
                                                                   bool largest) const
{
    if (!set)
        return std::nullopt;
    // A set without a defined value leaves these marks in place, and OrientationOfCell then
    // returns none.
    int i = INT_MAX;
    int j = INT_MAX;
    const CMinMax extremes = set->ComputeMinMax();
    if (largest)
        extremes.GetMax(&i, &j);
    else
        extremes.GetMin(&i, &j);
    return OrientationOfCell(i, j);
}

int GetQuantityViewClass(int code)
{
    // Both ends are included. Codes 8216 and 8217 lie between the counts and the equations and so
    // class as values.
    if (code >= kFirstCountCode && code <= kLastCountCode)
        return kViewClassCounts;
    if (code >= kFirstEquationQuantityCode)
        return kViewClassEquations;
    return kViewClassValues;
}
