/*
 * VkEditConstraint hooks edits to enforce a parsed rule. Attach saves an edit's OnChange and
 * OnExit and installs its own handlers. EditChange filters typed characters and moves the focus
 * on, and EditExit validates the value when the edit is left. The saved page handlers run only
 * after the checks pass. A Tag of -1 set by one of them cancels the advance on change and restores
 * the last good text on exit. Detach and the destructor put the saved handlers back.
 */
#include "library/snmp_binding/edit_constraint.h"

#include <utility>

#include "platform/ui/application.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/form.h"
#include "platform/ui/list_index_error.h"
#include "platform/ui/post.h"

namespace {

// Walks up the parent chain to the first form; returns null when no ancestor is a form.
ui::Form* FormOf(ui::Control* control) {
    for (ui::Control* c = control; c != nullptr; c = c->Parent()) {
        if (auto* form = dynamic_cast<ui::Form*>(c)) return form;
    }
    return nullptr;
}

}  // namespace

VkEditConstraint::VkEditConstraint(ui::Control* owner, bool rememberValid)
    : owner(owner), rememberValid(rememberValid) {}

VkEditConstraint::~VkEditConstraint() {
    // The handlers of every edit still attached are put back, so their events return to the page's
    // own handlers.
    for (const auto& record : records) Restore(*record);
}

void VkEditConstraint::Attach(const std::string& constraint, ui::Edit* edit) {
    EditConstraintRule rule = ParseEditConstraint(constraint);
    // Attaching an edit again first restores its original handlers, so the handlers saved below
    // are the page's and not this object's.
    Detach(edit);
    auto record = std::make_unique<_EditConstraint_s>();
    record->edit = edit;
    record->rule = rule;
    record->savedOnChange = edit->OnChange;
    record->savedOnExit = edit->OnExit;
    if (rule.width > 0) edit->SetWidth(rule.width);
    // The width and maximum length set here are not undone by Restore.
    if (LimitsLength(rule)) edit->SetMaxLength(rule.maxLen);
    edit->OnChange = [this](ui::Component* sender) { EditChange(sender); };
    edit->OnExit = [this](ui::Component* sender) { EditExit(sender); };
    records.push_back(std::move(record));
}

void VkEditConstraint::AttachAll(const std::string& format, const std::vector<ui::Edit*>& edits) {
    std::vector<std::string> constraints = SplitConstraintFormat(format);
    for (size_t k = 0; k < constraints.size(); ++k) {
        // With more constraints than edits, the earlier ones stay attached and the error carries
        // the first index that has no edit. Extra edits are left alone.
        if (k >= edits.size()) ui::ThrowListIndexError(static_cast<int>(k));
        Attach(constraints[k], edits[k]);
    }
}

void VkEditConstraint::Detach(ui::Edit* edit) {
    for (auto it = records.begin(); it != records.end(); ++it) {
        if ((*it)->edit == edit) {
            Restore(**it);
            // Returning right after the erase means the invalidated iterator is never used; only
            // the first matching record is removed.
            records.erase(it);
            return;
        }
    }
}

void VkEditConstraint::RememberText(ui::Edit* edit) {
    // Does nothing for an edit that is not attached.
    if (_EditConstraint_s* record = Find(records, edit)) record->lastGoodText = edit->Text();
}

_EditConstraint_s* VkEditConstraint::Find(const Records& records, const ui::Edit* edit) {
    for (const auto& record : records) {
        if (record->edit == edit) return record.get();
    }
    return nullptr;
}

void VkEditConstraint::EditChange(ui::Component* sender) {
    auto* edit = dynamic_cast<ui::Edit*>(sender);
    if (edit == nullptr) return;
    std::string text = edit->Text();
    // Placeholder text skips every check, both here and on exit.
    if (IsPlaceholderText(text)) return;
    _EditConstraint_s* record = Find(records, edit);
    // An empty text skips the filters, the page's handler and the advance.
    if (record == nullptr || text.empty()) return;
    // Copies: the page's handler may detach the edit.
    const EditConstraintRule rule = record->rule;
    ui::NotifyEvent savedOnChange = record->savedOnChange;

    size_t jump = rule.jumpChar != 0 ? text.find(rule.jumpChar) : std::string::npos;
    if (jump != std::string::npos) {
        // Example: with jumpChar '.', typing "192." leaves "192" and moves the focus to the next
        // control. This is how a dotted address can be typed across several edits.
        edit->SetText(text.erase(jump, 1));  // runs this handler again
        MoveFocusOn(edit);
        return;
    }
    size_t rejected = FirstRejectedChar(rule, text);
    if (rejected != std::string::npos) {
        // Only the first rejected character is removed here. The nested run removes the next one,
        // so each removed character gives one beep.
        edit->SetText(text.erase(rejected, 1));  // runs this handler again
        ui::Beep();
        return;
    }
    if (savedOnChange) {
        savedOnChange(edit);
        // Tag -1 from the page's handler stops the automatic advance.
        if (edit->Tag() == -1) return;
    }
    bool full = rule.maxLen > 0 && text.size() == static_cast<size_t>(rule.maxLen);
    // The focus moves on only when the rule limits the length, asks to advance, and the text has
    // exactly the maximum length.
    if (LimitsLength(rule) && (rule.flags & kConstraintAdvance) && full) MoveFocusOn(edit);
}

void VkEditConstraint::EditExit(ui::Component* sender) {
    auto* edit = dynamic_cast<ui::Edit*>(sender);
    if (edit == nullptr) return;
    std::string text = edit->Text();
    if (IsPlaceholderText(text)) return;
    _EditConstraint_s* record = Find(records, edit);
    if (record == nullptr) return;
    EditCheck check = CheckEditValue(record->rule, text);
    // An ignored value neither runs the page's handler nor updates the last good text.
    if (check.outcome == EditCheck::Ignored) return;
    if (check.outcome == EditCheck::Rejected) {
        Reject(*record, check.message);
        return;
    }
    if (record->savedOnExit) {
        ui::NotifyEvent savedOnExit = record->savedOnExit;
        savedOnExit(edit);
        // The record is looked up again because the page's handler may have detached the edit and
        // freed it.
        record = Find(records, edit);
        if (record == nullptr) return;
        if (edit->Tag() == -1) {
            // Tag -1 from the page's exit handler puts back the last good text.
            edit->SetText(record->lastGoodText);
            return;
        }
    }
    // Without rememberValid, the last good text changes only through RememberText.
    if (rememberValid) record->lastGoodText = edit->Text();
}

void VkEditConstraint::Reject(_EditConstraint_s& record, int message) {
    ui::Edit* edit = record.edit;
    // The edit and the text are copied before the box opens, because handlers run inside its loop
    // may free the record.
    std::string lastGoodText = record.lastGoodText;
    // The box runs its own message loop; the record is not used after it.
    ui::MessageBox(RejectionText(record.rule, message), ui::Application::ExeName(), ui::Buttons::Ok);
    // The last good text is empty when nothing was ever remembered.
    edit->SetText(lastGoodText);
    edit->SetFocus();
}

void VkEditConstraint::MoveFocusOn(ui::Edit* edit) {
    ui::Form* form = FormOf(owner != nullptr ? owner : edit);
    // The focus change is posted, so it happens after the current change handler and its SetText
    // have returned.
    if (form != nullptr) ui::Post(form, [form] { form->SelectNextControl(); });
}

void VkEditConstraint::Restore(_EditConstraint_s& record) {
    record.edit->OnChange = record.savedOnChange;
    record.edit->OnExit = record.savedOnExit;
}
