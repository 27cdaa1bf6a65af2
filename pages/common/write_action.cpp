#include "pages/common/write_action.h"

#include <algorithm>
#include <stdexcept>

#include "library/common/messages.h"
#include "library/snmp_binding/request_to_edits.h"
#include "library/snmp/row_write_marks.h"
#include "library/snmp_binding/synchronous_for.h"
#include "library/snmp/value_octets.h"
#include "pages/common/page_groups.h"
#include "pages/common/status_sentences.h"
#include "pages/common/write_ends.h"
#include "pages/common/write_journal.h"
#include "platform/os/exception.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/radio_group.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/user_reach.h"
#include "shell/device_liveness.h"

const char* const NothingWrittenText =
    "Nothing was written: the page holds no setting it read from the device and understood.";

const char* const NothingSentText = "Nothing was written.";

bool SecretUnchanged(const VkSNMPRequest2Edits& group, int row, const ui::Edit* edit) {
    return edit->Text() == group.request.vars.Item(row)->value;
}

namespace {

const char* const kNotWrittenPrefix = "Not written: ";
const char* const kUnansweredPrefix = "No answer came, so the device may or may not have taken: ";
const char* const kKeptPrefix = "Kept as the device holds them: ";

bool Contains(const std::vector<int>& rows, int row) { return std::find(rows.begin(), rows.end(), row) != rows.end(); }

void AddName(std::vector<std::string>& names, const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) text += (i > 0 ? ", " : "") + names[i];
    return text;
}

// Whether two value texts of a variable stand for the same device value
// (a list's text and its number, "010" and "10").
bool SameDeviceValue(const VkSNMPVarItem& variable, const std::string& a, const std::string& b) {
    if (a == b) return true;
    auto raw = [&variable](const std::string& text) {
        return variable.options != nullptr ? variable.options->TextToValue(text) : text;
    };
    try {
        return TextToOctets(raw(a), variable.syntax) == TextToOctets(raw(b), variable.syntax);
    } catch (const os::Exception&) {
        return false;
    }
}

// Whether the user can change a control bound to the row.
bool UserReachesRow(const VkSNMPRequest2Edits& group, int row) {
    for (const auto& binding : group.bindings) {
        if (binding->item != row) continue;
        for (const ui::Control* control : binding->controls)
            if (control != nullptr && ui::UserCanReach(*control)) return true;
    }
    return false;
}

// Whether a control bound to the row is a list the user picks from (a
// combo box, a radio group): the group counts a pick, not the program's
// own selection, as a change of the value.
bool BoundToList(const VkSNMPRequest2Edits& group, int row) {
    for (const auto& binding : group.bindings) {
        if (binding->item != row) continue;
        for (const ui::Control* control : binding->controls)
            if (dynamic_cast<const ui::ComboBox*>(control) != nullptr ||
                dynamic_cast<const ui::RadioGroup*>(control) != nullptr)
                return true;
    }
    return false;
}

std::string PageName(const PageGroups& groups) { return groups.PageName(); }

}  // namespace

// One write of the action: the group, its rows, the values as they stood
// before the controls were collected (the device's, as held), and the rows
// it sends as the controls collected them.
struct WriteAction::Step {
    VkSNMPRequest2Controls& group;
    const std::vector<int>& rows;
    std::vector<std::string> held;
    std::vector<int> collected;
    std::vector<int> leftOut;  // rows asked for that the write left out
};

WriteAction::WriteAction(PageGroups& groups, std::string name) : groups_(groups), name_(std::move(name)) {
    groups_.NoteActionBegins();
}

// An action the page began, or whose end it said, reached the road: how it
// ended goes into the record of ends, as EndText judged it.
WriteAction::~WriteAction() {
    if (!begun_ && !told_) return;
    EndKind kind = EndKind::Written;
    if (Refused()) kind = EndKind::Refused;
    else if (!AllWritten()) kind = EndKind::Failed;
    else if (sent_ == 0) kind = EndKind::NothingToSend;
    try {
        JournalEnd({PageName(groups_), name_, kind, tried_, values_, told_, endText_});
    } catch (...) {  // a record lost is no reason to end the program
    }
}

WriteAction& WriteAction::Needs(const std::vector<GroupNeed>& needs) {
    needs_.insert(needs_.end(), needs.begin(), needs.end());
    return *this;
}

WriteAction& WriteAction::Checks(const std::vector<FieldCheck>& checks) {
    checks_.insert(checks_.end(), checks.begin(), checks.end());
    return *this;
}

WriteAction& WriteAction::Derive(VkSNMPRequest2Edits& group, int row, const std::string& rule, bool applies,
                                 const std::vector<RuleSource>& from) {
    // Whether the user changed the row is judged now, before the page fills
    // its controls for the write (an empty address written unset).
    if (applies) derived_[{&group, row}] = Rule{rule, from, group.listView == nullptr && group.KeepsDeviceValue(row)};
    return *this;
}

WriteAction& WriteAction::Mirror(VkSNMPRequest2Edits& group, int row, bool userChanged) {
    mirrors_[{&group, row}] = userChanged;
    return *this;
}

WriteAction& WriteAction::Secret(VkSNMPRequest2Edits& group, int row, const ui::Edit* edit) {
    secrets_[{&group, row}] = edit;
    groups_.MarkSecret(group, row);
    return *this;
}

WriteAction& WriteAction::Keep(VkSNMPRequest2Edits& group, int row, bool applies) {
    if (applies) keeps_.insert({&group, row});
    return *this;
}

WriteAction& WriteAction::NothingToWriteText(const std::string& text) {
    nothingText_ = text;
    return *this;
}

WriteAction& WriteAction::Requires(bool holds, const std::string& refusal) {
    if (!holds && pageRefusal_.empty()) pageRefusal_ = refusal.empty() ? "?" : refusal;
    return *this;
}

// ---- running ------------------------------------------------------------------------

bool WriteAction::Begin() {
    if (begun_) return !Refused();
    begun_ = true;
    if (!pageRefusal_.empty()) return false;
    for (const GroupNeed& need : needs_)
        if (!groups_.WasRead(need.readBy != nullptr ? *need.readBy : *need.group))
            unread_.push_back(need.group);
    if (!unread_.empty()) return false;
    refusedByCheck_ = !RunChecks(groups_, checks_);
    return !refusedByCheck_;
}

bool WriteAction::Needed(const VkSNMPRequest2Controls& group) const {
    return std::any_of(needs_.begin(), needs_.end(), [&group](const GroupNeed& need) { return need.group == &group; });
}

bool WriteAction::MaySend(VkSNMPRequest2Controls& group) {
    if (!Begin()) return false;
    if (stopped_) {
        NoteNotWritten(group);
        return false;
    }
    if (DeviceKnownSilent()) {  // it would only wait out its time-out
        stopped_ = true;
        silentBeforeSending_ = tried_ == 0;
        const char* notDone = tried_ == 0 ? "nothing was written." : "the rest was not written.";
        Record(group, VK_ERR_NOT_SENT, DeviceSilenceText(notDone));
        return false;
    }
    return true;
}

bool WriteAction::Write(VkSNMPRequest2Edits& group, const std::vector<int>& rows) {
    if (!Needed(group)) throw std::logic_error("the action " + name_ + " wrote a group its plan does not name");
    if (!MaySend(group)) return false;
    return Send(group, rows, false);
}

bool WriteAction::Write(VkSNMPRequest2Edits& group, const std::vector<int>& rows, const std::string& what) {
    writing_ = what;
    const bool written = Write(group, rows);
    writing_.clear();
    return written;
}

bool WriteAction::Command(VkSNMPRequest2Controls& group, const std::vector<int>& rows) {
    if (!MaySend(group)) return false;
    std::vector<int> all = rows;
    if (all.empty()) all = WritableRows(group.request.vars);
    return Send(group, all, true);
}

void WriteAction::Fail(const std::string& text) {
    if (!failure_.empty()) return;
    failure_ = text.empty() ? "?" : text;
    failureLine_ = failure_;
}

bool WriteAction::Send(VkSNMPRequest2Controls& group, const std::vector<int>& rows, bool command) {
    VkSNMPVarList& vars = group.request.vars;
    auto* edits = dynamic_cast<VkSNMPRequest2Edits*>(&group);
    if (edits != nullptr && edits->listView != nullptr) edits->SelectedRowToValues();
    SynchronousFor synchronous(group);
    VkRowWriteMarks marks(vars, rows);
    Step step{group, rows, {}, {}, {}};
    for (int i = 0; i < vars.Count(); ++i) step.held.push_back(vars.Item(i)->value);
    group.request.ClearFailure();
    bool written = false;
    try {
        group.CollectValues();
        if (!command) Classify(step);
        else
            for (int row : rows)
                if (vars.IsWritable(row) && !group.request.LeftOutOfNextWrite(row)) {
                    JournalSent({PageName(groups_), name_, groups_.NameOf(group), vars.Item(row)->name,
                                 vars.Item(row)->oid, vars.Item(row)->value, SentKind::Command, ""});
                    ++values_;
                }
        for (int row : rows)
            if (group.request.LeftOutOfNextWrite(row)) step.leftOut.push_back(row);
        ++tried_;
        written = group.Set(false, false);
    } catch (const os::Exception& error) {
        group.busy = false;
        Record(group, error.HelpContext() != 0 ? error.HelpContext() : -1, error.Message());
        marks.RestoreValues();
        return false;
    }
    // The rows not sent (left out of the write, or not asked for) hold the
    // device's values again; those sent hold what the device took.
    for (int i = 0; i < vars.Count(); ++i)
        if (!written || !Contains(rows, i) || Contains(step.leftOut, i)) vars.Item(i)->value = step.held[i];
    if (written) {
        // What the device took is what it holds: understood from now on.
        if (edits != nullptr && !command) edits->NoteWritten(step.collected);
        ++sent_;
        return true;
    }
    const VkSNMPError& failure = group.request.Failure();
    if (failure.code == VK_ERR_NOTHING_TO_WRITE) {
        --tried_;  // every value was left out: nothing went to the device
        return true;
    }
    Record(group, failure.code != 0 ? failure.code : -1, failure.text);
    return false;
}

// Decides the kind of each value the step sends (see the header); a value
// the page changed on its own goes out as the device holds it.
void WriteAction::Classify(Step& step) {
    auto& group = static_cast<VkSNMPRequest2Edits&>(step.group);
    VkSNMPVarList& vars = group.request.vars;
    for (int row : step.rows) {
        VkSNMPVarItem& variable = *vars.Item(row);
        // An index column addresses the row written; it is no value.
        const bool indexColumn = vars.kind >= MVT_FMV && row < vars.keyCount;
        if (!vars.IsWritable(row) || indexColumn) continue;
        if (group.request.LeftOutOfNextWrite(row)) {
            if (group.KeepsDeviceValue(row)) NoteKept(group, row, step.held[row]);
            continue;
        }
        const RowKey key{&group, row};
        auto derived = derived_.find(key);
        const bool declared = derived != derived_.end();
        if (keeps_.count(key) != 0 || (declared && derived->second.overKeptValue)) {
            KeepAsHeld(step, row);
            continue;
        }
        auto secret = secrets_.find(key);
        if (secret != secrets_.end() && secret->second->Text() == step.held[row]) {
            group.request.LeaveOutOfNextWrite(row);
            continue;
        }
        SentValue sent{PageName(groups_), name_, groups_.NameOf(group), variable.name, variable.oid,
                       variable.value, SentKind::Held, ""};
        auto mirror = mirrors_.find(key);
        const bool ruleSets = declared && RuleHolds(group, row, derived->second);
        // A rule or a choice of the user's sets the row whatever the group
        // holds: what the group holds of an action object is what its last
        // write sent, which the device has since put back.
        if (ruleSets) {
            sent.kind = SentKind::Derived;
            sent.rule = derived->second.name;
        } else if (mirror != mirrors_.end() && mirror->second) {
            sent.kind = SentKind::Mirrored;
        } else if (SameDeviceValue(variable, variable.value, step.held[row])) {
            sent.kind = SentKind::Held;
        } else if (mirror == mirrors_.end() && UserReachesRow(group, row)) {
            sent.kind = SentKind::Picked;
        } else if (declared) {
            // The rule would set it over a value not understood: the device
            // keeps what it holds.
            KeepAsHeld(step, row);
            continue;
        } else {
            sent.kind = SentKind::SetByPage;
            sent.rule = variable.value;
            variable.value = step.held[row];
            sent.value = variable.value;
        }
        if (sent.kind != SentKind::SetByPage) step.collected.push_back(row);
        JournalSent(sent);
        ++values_;
    }
}

// The row goes out of the step's write as the device holds it, named.
void WriteAction::KeepAsHeld(Step& step, int row) {
    auto& group = static_cast<VkSNMPRequest2Edits&>(step.group);
    group.request.vars.Item(row)->value = step.held[row];
    group.request.LeaveOutOfNextWrite(row);
    NoteKept(group, row, step.held[row]);
}

// A value is understood when the controls showed it as read, or when the
// user changed it since: picked it from its list, or changed a control of
// it within reach.
bool WriteAction::Understood(const VkSNMPRequest2Edits& group, int row) const {
    const std::vector<int> notUnderstood = group.NotUnderstood();
    if (std::find(notUnderstood.begin(), notUnderstood.end(), row) == notUnderstood.end()) return true;
    return !group.KeepsDeviceValue(row) && (BoundToList(group, row) || UserReachesRow(group, row));
}

bool WriteAction::RuleHolds(const VkSNMPRequest2Edits& group, int row, const Rule& rule) const {
    for (const RuleSource& source : rule.from)
        if (source.group == nullptr || !groups_.WasRead(*source.group) || !Understood(*source.group, source.row))
            return false;
    // A walked table's row is written as a whole entry (write_action.h).
    return group.listView != nullptr || Understood(group, row);
}

void WriteAction::NoteKept(const VkSNMPRequest2Edits& group, int row, const std::string& held) {
    kept_.push_back(groups_.FieldAndValue(group, row, held));
}

// ---- results ------------------------------------------------------------------------

// A write sent without an answer (a time-out, or a wait the user stopped)
// may have been taken: it is named as such, never as not written. One never
// sent or never answered is told without the group's status template, whose
// time says when an answer was received.
void WriteAction::Record(VkSNMPRequest2Controls& group, int32_t code, const std::string& text) {
    const std::string reason = text.empty() ? MessageText(code) : text;
    const bool answered = code != VK_ERR_TIMEOUT && code != VK_ERR_NOT_SENT;
    if (code == VK_ERR_TIMEOUT) AddName(unanswered_, WriteName(group));
    else NoteNotWritten(group);
    if (failure_.empty()) {
        // Nothing was sent to a device known silent: no group to name.
        const std::string where = code == VK_ERR_NOT_SENT ? "" : " (" + WriteName(group) + ")";
        failure_ = reason + where;
        failureLine_ = (answered && group.statusControl != nullptr ? group.StatusLine(reason) : reason) + where;
    }
    if (code == VK_ERR_TIMEOUT) stopped_ = true;
}

void WriteAction::NoteNotWritten(const VkSNMPRequest2Controls& group) { AddName(notWritten_, WriteName(group)); }

std::string WriteAction::WriteName(const VkSNMPRequest2Controls& group) const {
    return writing_.empty() ? groups_.NameOf(group) : writing_;
}

// What failed, in sentences of its own. An action that sent nothing says
// so, without the page's error text: nothing failed at the device.
std::string WriteAction::FailureText(const std::string& errorText) const {
    const bool nothingSent = tried_ == 0;
    std::vector<std::string> parts;
    if (!nothingSent) parts.push_back(errorText);
    if (!unread_.empty()) {
        parts.push_back(NothingSentText);
        parts.push_back(groups_.NotReadText(unread_));
    } else if (silentBeforeSending_) {
        parts.push_back(errorText.empty() ? failureLine_ : failure_);  // says that nothing was written
    } else {
        if (nothingSent) parts.push_back(NothingSentText);
        if (!failure_.empty()) parts.push_back(errorText.empty() ? failureLine_ : failure_);
        if (!unanswered_.empty()) parts.push_back(kUnansweredPrefix + Joined(unanswered_) + ".");
        if (!notWritten_.empty() && !nothingSent) parts.push_back(kNotWrittenPrefix + Joined(notWritten_) + ".");
    }
    return JoinSentences(parts);
}

std::string WriteAction::EndText(const std::string& okText, const std::string& errorText) {
    told_ = true;
    if (refusedByCheck_) return std::string();
    std::string text;
    if (!pageRefusal_.empty())
        text = pageRefusal_;
    else if (!AllWritten())
        text = FailureText(errorText);
    else if (sent_ == 0)
        text = nothingText_.empty() ? NothingWrittenText : nothingText_;
    else
        text = kept_.empty() ? okText : JoinSentences({okText, FieldList(kKeptPrefix, kept_) + "."});
    groups_.NoteActionEnd(AllWritten() ? std::string() : text);
    endText_ = text;
    return text;
}

void WriteAction::ShowEnd(ui::StatusBar& bar, const std::string& okText, const std::string& errorText) {
    const std::string text = EndText(okText, errorText);
    if (!text.empty()) bar.ShowMessage(text);
}
