#include "platform/ui/status_bar.h"

#include <QLabel>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QToolTip>
#include <QStatusBar>

#include <algorithm>
#include <functional>

#include "platform/ui/form.h"
#include "platform/ui/list_index_error.h"
#include "platform/ui/page_control.h"
#include "platform/ui/text.h"

namespace ui {

namespace {

constexpr int kMostLines = 6;

}  // namespace

// A panel of the bar. A text too long for the panel is cut at the panel's
// edge and shown whole as the panel's tool tip, also after the panel grows
// or shrinks; a click on the panel shows that tip at once. A panel that
// wraps tells the bar whenever its text or its width changed, so that the
// bar gives it the lines it needs.
class StatusPanel : public QLabel {
public:
    StatusPanel() {
        setTextFormat(Qt::PlainText);
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The bar gives the panel its width; a long text must not widen it.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

    std::function<void()> changed;

    void SetPanelText(const QString& text) {
        setText(text);
        Changed();
    }

    // The height the text needs beyond the panel's one-line height (its
    // height less `grown`, what the bar grew by) at the panel's width: 0 for
    // a text that fits on one line or a panel that does not wrap; at most
    // kMostLines lines in all.
    int ExtraHeight(int grown) const {
        const QFontMetrics metrics = fontMetrics();
        if (!wordWrap() || isHidden() || Room() <= 0 || metrics.horizontalAdvance(text()) <= Room()) return 0;
        return std::clamp(heightForWidth(width()) - (height() - grown), 0, (kMostLines - 1) * metrics.lineSpacing());
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        if (event->oldSize().width() != event->size().width()) Changed();
        else UpdateTip();
    }

    void mousePressEvent(QMouseEvent* event) override {
        QLabel::mousePressEvent(event);
        if (!toolTip().isEmpty()) QToolTip::showText(event->globalPosition().toPoint(), toolTip(), this);
    }

private:
    // The width the text may take: the frame's inside less the margins and
    // the indent (half an "x" on a framed label that sets none).
    int Room() const {
        int shownIndent = indent() >= 0 ? indent() : frameWidth() > 0 ? fontMetrics().horizontalAdvance('x') / 2 : 0;
        return contentsRect().width() - 2 * margin() - shownIndent;
    }

    void UpdateTip() { setToolTip(fontMetrics().horizontalAdvance(text()) > Room() ? text() : QString()); }

    void Changed() {
        UpdateTip();
        if (changed) changed();
    }
};

StatusBar::StatusBar(Control* parent) : Control(parent, parent, new QStatusBar) {
    simpleLabel_ = NewPanel();
    auto* bar = static_cast<QStatusBar*>(Widget());
    bar->setSizeGripEnabled(false);
    bar->addWidget(simpleLabel_, 1);
    simpleLabel_->hide();
    SetHeight(bar->sizeHint().height() > 0 ? bar->sizeHint().height() : 20);
    SetAlign(Align::Bottom);
}

StatusPanel* StatusBar::NewPanel() {
    auto* panel = new StatusPanel;
    panel->setWordWrap(wraps_);
    panel->changed = [this] { FitHeight(); };
    return panel;
}

void StatusBar::SetSimplePanel(bool simple) {
    simple_ = simple;
    simpleLabel_->setVisible(simple);
    for (StatusPanel* panel : panels_) panel->setVisible(!simple);
    FitHeight();
}

void StatusBar::SetWrapsToFit(bool wraps) {
    wraps_ = wraps;
    simpleLabel_->setWordWrap(wraps);
    for (StatusPanel* panel : panels_) panel->setWordWrap(wraps);
    FitHeight();
}

void StatusBar::FitHeight() {
    if (fitting_ || !Alive()) return;
    int wanted = simpleLabel_->ExtraHeight(extraHeight_);
    for (StatusPanel* panel : panels_) wanted = std::max(wanted, panel->ExtraHeight(extraHeight_));
    if (wanted == extraHeight_ || (wanted > extraHeight_ && !GrowsWithItsWindow())) return;
    fitting_ = true;
    const int delta = wanted - extraHeight_;
    extraHeight_ = wanted;
    GrowWithItsWindow(delta);
    SetHeight(Height() + delta);
    fitting_ = false;
}

// The bar stands at the bottom of its parent; each container up to the
// window is grown with it, so each must end where its own parent ends
// (nothing lies below it). A page control's sheet follows its page control,
// and a container aligned to fill its parent's height follows that parent.
bool StatusBar::GrowsWithItsWindow() const {
    if (Alignment() != Align::Bottom) return false;
    for (const Control* c = Parent(); c != nullptr; c = c->Parent()) {
        const Control* parent = c->Parent();
        if (parent == nullptr) return dynamic_cast<const Form*>(c) != nullptr;
        if (dynamic_cast<const TabSheet*>(c) != nullptr) continue;
        const Align align = c->Alignment();
        if (align == Align::Client || align == Align::Left || align == Align::Right) continue;
        const auto* form = dynamic_cast<const Form*>(parent);
        const int parentBottom = form != nullptr ? form->ClientHeight() : parent->Height();
        if (align != Align::Bottom && c->Top() + c->Height() < parentBottom) return false;
    }
    return false;
}

void StatusBar::GrowWithItsWindow(int delta) {
    for (Control* c = Parent(); c != nullptr; c = c->Parent()) {
        if (auto* form = dynamic_cast<Form*>(c); form != nullptr && c->Parent() == nullptr) {
            form->SetClientSize(form->ClientWidth(), form->ClientHeight() + delta);
            return;
        }
        if (dynamic_cast<TabSheet*>(c) != nullptr) continue;
        const Align align = c->Alignment();
        if (align == Align::Client || align == Align::Left || align == Align::Right) continue;
        c->SetHeight(c->Height() + delta);
    }
}

std::string StatusBar::SimpleText() const { return FromQt(simpleLabel_->text()); }
void StatusBar::SetSimpleText(const std::string& text) { simpleLabel_->SetPanelText(ToQt(text)); }

int StatusBar::AddPanel(int width) {
    auto* bar = static_cast<QStatusBar*>(Widget());
    if (!panels_.empty()) {
        // The former last panel keeps its own width from now on.
        StatusPanel* last = panels_.back();
        bar->removeWidget(last);
        bar->addWidget(last, 0);
        last->setFixedWidth(last->minimumWidth());
        last->setVisible(!simple_);
    }
    auto* panel = NewPanel();
    panel->setMinimumWidth(width);
    bar->addWidget(panel, 1);
    panel->setVisible(!simple_);
    panels_.push_back(panel);
    return PanelCount() - 1;
}

StatusPanel* StatusBar::Panel(int index) const {
    if (index < 0 || index >= PanelCount()) ThrowListIndexError(index);
    return panels_[static_cast<size_t>(index)];
}

std::string StatusBar::PanelText(int index) const { return FromQt(Panel(index)->text()); }
void StatusBar::SetPanelText(int index, const std::string& text) { Panel(index)->SetPanelText(ToQt(text)); }

std::string StatusBar::Message() const { return ShowsSimpleText() ? SimpleText() : PanelText(0); }

void StatusBar::ShowMessage(const std::string& text) {
    if (ShowsSimpleText()) {
        SetSimpleText(text);
    } else {
        SetPanelText(0, text);
    }
}

}  // namespace ui
