#pragma once
// A status bar along the bottom of its parent: either one simple text or a row
// of panels with their own texts and widths. A text longer than its panel is
// cut at the panel's edge and shown whole as the panel's tool tip.
//
// A bar that wraps to fit (SetWrapsToFit) shows such a text whole instead,
// on as many lines as it needs (at most six): the bar grows by those lines,
// and so does the window it stands at the bottom of, its width unchanged;
// both shrink back when a shorter text follows. Only a bar at the bottom of
// its window does (also inside a page control's sheet that reaches the
// window's bottom); any other keeps one line and the tool tip.

#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace ui {

class StatusPanel;

class StatusBar : public Control {
public:
    explicit StatusBar(Control* parent);

    bool SimplePanel() const { return simple_; }
    void SetSimplePanel(bool simple);
    std::string SimpleText() const;
    void SetSimpleText(const std::string& text);

    // Appends a panel of that width (the last panel takes the rest); returns
    // its index.
    int AddPanel(int width);
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    // Raise os::ListIndexError outside 0..PanelCount()-1.
    std::string PanelText(int index) const;
    void SetPanelText(int index, const std::string& text);

    // The line a form reports its outcomes on: the simple text while the bar
    // shows it or has no panels, otherwise the first panel.
    std::string Message() const;
    void ShowMessage(const std::string& text);

    bool WrapsToFit() const { return wraps_; }
    void SetWrapsToFit(bool wraps);

private:
    bool ShowsSimpleText() const { return simple_ || panels_.empty(); }
    StatusPanel* Panel(int index) const;
    StatusPanel* NewPanel();
    // The height the shown texts need beyond one line, and the bar and its
    // window grown or shrunk to it.
    void FitHeight();
    bool GrowsWithItsWindow() const;
    void GrowWithItsWindow(int delta);

    StatusPanel* simpleLabel_ = nullptr;
    std::vector<StatusPanel*> panels_;
    bool simple_ = false;
    bool wraps_ = false;
    int extraHeight_ = 0;  // what the bar has grown by for its texts
    bool fitting_ = false;
};

}  // namespace ui
