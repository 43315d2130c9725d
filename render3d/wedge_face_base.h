#pragma once

// The small polymorphic base of every face record the wedge engine produces
// and the scene draws: how opaque the face is drawn, whether the user picked
// it, whether it is shown at all.
class CWedgeFaceBase {
public:
    static constexpr int kDefaultOpacity = 40;

    CWedgeFaceBase() = default;
    CWedgeFaceBase(const CWedgeFaceBase&) = default;
    CWedgeFaceBase& operator=(const CWedgeFaceBase&) = default;
    virtual ~CWedgeFaceBase() = default;

    void CopyFrom(const CWedgeFaceBase& other) { *this = other; }

    // A face is drawn with alpha opacity / 100, so an opacity of 0 hides it.
    bool IsDrawn() const { return m_shown && m_opacity > 0; }

    int GetOpacity() const { return m_opacity; }
    void SetOpacity(int percent) { m_opacity = percent; }
    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected) { m_selected = selected; }
    bool IsShown() const { return m_shown; }
    void SetShown(bool shown) { m_shown = shown; }

private:
    int m_opacity = kDefaultOpacity;
    bool m_selected = false;
    bool m_shown = true;
};
