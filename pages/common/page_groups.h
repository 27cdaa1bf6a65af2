#pragma once
// A page's groups of device objects: each group is one request bound to the
// page's controls, made from a variable table. PageGroups owns them, reads
// them the way every page reads, and remembers what was read, so that a
// page's own code is its tables, controls, rules and handlers.
//
//   PageGroups Groups{this};          // a member of the page
//   Groups.Make(Basic, {"basic settings", VarsWirelessBasic, MVT_SV, 0, 2000});
//   Basic->BindEdits(WirelessBasicRow::Ssid, "%s", Ed_SSID);
//
//   Groups.BeginLoad();               // an opening load or a Refresh
//   Groups.Read(*Basic);              // synchronous, stops once the device is silent
//   Groups.StartRead(*Partners);      // asynchronous, its OnGetDone still runs
//   Groups.ReadFailedAgain();         // what an earlier load could not read
//   StatusBar->ShowMessage(Groups.LoadText());
//
// Reading. A load reads its groups in the page's order. Once a read got no
// answer at all (a time-out) and that shows the device silent (the liveness
// record's one rule, device_liveness.h: known silent now, a wait the user
// stopped, or nothing that follows the device), the load stops: the groups
// after it are not asked, they count as unread, and LoadText says so. A read
// whose shorter wait only asked the probe is named as not read and the load
// goes on (a slow device is not a silent one). Every failed read is
// remembered by the group's name, in reading order. A load
// that begins while the device is known not to answer (shell/device_liveness.h:
// the main window's probe finds it silent) asks nothing at all, so that the
// page opens at once; the next load (Refresh) asks again.
//
// Read state. A group holds the device's values when its last read read every
// value it asked for and no read of it is running (WasRead); controls of a
// group that was not read hold placeholders and are never written back
// (write_action.h). A setting read by a walk (a group without a list view)
// whose walk returned no row was not read: the device gave no value for it;
// an empty list of entries is a list read whole.
//
// Naming. Status texts name a group by what the user sees of it
// (ShownNames): the labels of the fields it reads, or the caption of the
// part of the page it serves (a group box, a tab), never by the name it was
// made with. A value not understood is named by its field (FieldName) in
// one of two lists: kept unless the user changes it, or kept as the device
// holds it where the user cannot change it on the page (UserCanChange).
//
// Going away. When PageGroups is destroyed, every request is disabled before
// any is deleted, so answers still on their way reach nothing of the page. A
// group taken away earlier (Remove) is stopped the same way at once.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "library/snmp_binding/request_to_edits.h"

namespace ui {
class Control;
}

// How one group is made.
struct GroupSpec {
    const char* name;  // the page's own name of the group ("basic settings"); texts name it by ShownNames
    const VkSNMPVarEntry* table;
    VkSNMPVarListKind kind = SVT_SV;
    int32_t keyCount = 0;  // index columns of a walked table
    // Hundredths of a second per try; 0 keeps the request's default. Never
    // less than kLeastToldTimeout (shell/device_liveness.h): what a group's
    // read or write met is told, and a slow device is not a silent one.
    int32_t timeout = 0;
    bool async = false;
};

// A time-out of a group in the requests' unit (hundredths of a second per try).
constexpr int32_t Seconds(int32_t seconds) { return seconds * 100; }

// The status text of a load that stopped because the device did not answer.
extern const char* const DeviceSilentText;
// The same, naming where the load stopped: "... were not read, from <field>
// on.", the field being the first name of the group whose read went
// unanswered (or whose wait the user stopped) as PageGroups::ShownNames
// gives them.
std::string DeviceSilentFrom(const std::string& field);
// The status text of a load that read nothing: the device was known not to
// answer (one known to refuse the module's requests is named so instead).
extern const char* const DeviceKnownSilentText;
// Put before what the page shows of the groups that were not read
// (PageGroups::NotReadText).
extern const char* const NotReadPrefix;
// Put before the names of the settings whose values the controls cannot show
// (request_to_edits.h) in a control the user can change: Save keeps them as
// they are unless the user changes them.
extern const char* const NotUnderstoodPrefix;
// Put before the names of such settings the user cannot change on the page
// (a check box left neither ticked nor clear, a control the page disabled or
// keeps hidden): Save keeps them as the device holds them.
extern const char* const NotUnderstoodHeldPrefix;

// A value not understood as texts name it: "<field>: <value>" (or the field
// alone, PageGroups::FieldAndValue), and whether the user can change it on
// the page (PageGroups::UserCanChange).
struct ValueNotUnderstood {
    std::string named;
    bool changeable = true;
};
// The values not understood in a status line: NotUnderstoodPrefix and those
// the user can change, then NotUnderstoodHeldPrefix and the others, each a
// sentence of its own that names each field once (FieldList); a field named
// in both lists is named only among those the user cannot change. "" when
// there are none.
std::string NotUnderstoodLists(const std::vector<ValueNotUnderstood>& values);

class PageGroups {
public:
    // page: the window the requests belong to (their message boxes' owner).
    explicit PageGroups(ui::Control* page);
    ~PageGroups();
    PageGroups(const PageGroups&) = delete;
    PageGroups& operator=(const PageGroups&) = delete;

    // Makes a group into the page's slot for it; it lives as long as this
    // object. A group the slot held before is deleted.
    template <class Request>
    Request& Make(Request*& slot, const GroupSpec& spec);
    // Takes a group made here away (its slot is the page's to clear): it
    // sends nothing more and its answers still on their way are dropped. It
    // is deleted at once when no answer is outstanding, else once none is
    // (or with this object); nothing here waits for the device, so a group
    // that supersedes a running one (a new walk) is made at once.
    void Remove(const VkSNMPRequest2Controls* group);

    // ---- reading ----------------------------------------------------------
    // Starts a load: no group is unread yet, and the device is taken to be
    // silent only when it is known not to answer (then nothing is read).
    void BeginLoad();
    // Reads a group synchronously unless the device went silent during this
    // load (see Reading above); true when every value was read.
    bool Read(VkSNMPRequest2Controls& group);
    // Starts an asynchronous read unless the device went silent during this
    // load (the group then counts as unread and nothing is sent); false when
    // nothing was sent. A failed answer, or one without a value the group
    // asked for, is remembered before the group's own OnGetDone runs.
    bool StartRead(VkSNMPRequest2Controls& group);
    // Reads again, synchronously and in the order they were made, the groups
    // whose last synchronous read failed and that this load did not read.
    void ReadFailedAgain();
    // Counts the group as unread in this load (a read the page decided not
    // to make, or a failure it learnt of otherwise).
    void NoteUnread(const VkSNMPRequest2Controls& group);
    // Makes no more reads in this load, as if the device had gone silent.
    void StopLoad() { silent_ = true; }

    bool WasRead(const VkSNMPRequest2Controls& group) const;
    bool Silent() const { return silent_; }
    // Whether any of the page's groups waits for an answer (a read, a walk,
    // an asynchronous write): the page is idle when none does.
    bool AnyBusy() const;
    // The names the groups not read in this load were made with, in reading
    // order (texts name them by ShownNames).
    const std::vector<std::string>& Unread() const { return unread_; }
    // The end of a load in a status line (after a failed write action's
    // end, when one stands): DeviceKnownSilentText when the load
    // read nothing for that reason (or, for a device that refuses the
    // module's requests, that and the refusal: device_liveness.h), or
    // DeviceSilentFrom and the NotReadText of the groups that failed before
    // when a read went unanswered, else the NotReadText of the unread groups
    // followed by NotUnderstoodText when there is one; "" when all was read
    // and understood. alsoNotUnderstood: values the page's own controls
    // cannot show, named in the same lists.
    std::string LoadText(const std::vector<ValueNotUnderstood>& alsoNotUnderstood = {}) const;
    // The end of a load in a status line: the page's own success text when
    // all was read and understood, LoadText otherwise, so that a later
    // success (a walk's answer) does not hide what the load could not read.
    std::string EndText(const std::string& okText, const std::vector<ValueNotUnderstood>& alsoNotUnderstood = {}) const;
    // A page's own failure text for a load, unless the load read nothing
    // because the device is known silent (what LoadText says then).
    std::string FailureText(const std::string& pageText) const;
    // The values of every group read (and not counted as unread) that the
    // controls cannot show, with the cells noted by NoteCellsNotUnderstood
    // and the page's own alsoNotUnderstood, in the lists of
    // NotUnderstoodLists: those the user can change, then those the user
    // cannot; "" when there are none.
    std::string NotUnderstoodText(const std::vector<ValueNotUnderstood>& alsoNotUnderstood = {}) const;
    // NotReadPrefix and what the page shows of the groups (ShownNames), each
    // name once; "" for none.
    std::string NotReadText(const std::vector<const VkSNMPRequest2Controls*>& groups) const;
    // Cells of a walked table's rows that the page's lists cannot show (a
    // rule's state, a port's membership), each as the field the page names
    // and the device's value. They are named among the values not
    // understood while the group holds the walk they came from; the next
    // note for the group replaces them.
    struct UnshownCell {
        std::string field;
        std::string value;
    };
    void NoteCellsNotUnderstood(const VkSNMPRequest2Controls& group, const std::vector<UnshownCell>& cells);
    // The name the group was made with ("" for a request not made here): the
    // page's own name of it, for the write journal and the tests; texts
    // name a group by ShownNames.
    std::string NameOf(const VkSNMPRequest2Controls& group) const;
    // How texts name a group, by what the page shows of it: the part of the
    // page it serves (Serves), else the box or tab of the list it fills when
    // the page shows that list, else the labels the page
    // shows for the fields it reads (beside them or beside the controls that
    // feed them, each once, in row order; a name the page gave a field,
    // NameField, is no caption of the page), else SectionName. Never the
    // group's own name nor an object's.
    std::vector<std::string> ShownNames(const VkSNMPRequest2Controls& group) const;
    // The group serves a part of the page (a group box, a tab sheet, the
    // switch or heading it decides): texts name it by what names that part
    // (field_labels.h: PartCaption). For a group whose fields the page does
    // not show under a label of their own (an action object, a value that
    // only decides what other controls do, a hidden list).
    void Serves(const VkSNMPRequest2Controls& group, const ui::Control& part);
    // How texts name a field bound to a group's row: FieldLabel, else the
    // group's SectionName. Never the device's name of the object.
    std::string FieldName(const VkSNMPRequest2Edits& group, int row) const;
    // What the page shows as a field's name: the name the page gave it
    // (NameField), else the label of the visible control that feeds or shows
    // its hidden one (NameFieldFedBy), else what the page shows beside a
    // control of it (field_labels.h); "" when the page shows none.
    std::string FieldLabel(const VkSNMPRequest2Edits& group, int row) const;
    // The part of the page a group serves: the part the page gave it
    // (Serves), else the section around its controls (its list, the controls
    // bound to it or feeding them: SectionCaption), else the page's caption.
    std::string SectionName(const VkSNMPRequest2Controls& group) const;
    // Whether the user can change the field on the page: a control that
    // feeds it (NameFieldFedBy), or else one bound to it, is enabled (with
    // every container up to the window) and shown, or hidden only for now by
    // a mode (what names it stands on its line, field_labels.h). A check box
    // that shows no value, a control the page disabled or keeps hidden is
    // not one the user can change.
    bool UserCanChange(const VkSNMPRequest2Edits& group, int row) const;
    // Names the field (again: a later name replaces an earlier one) until the
    // group is taken away.
    void NameField(const VkSNMPRequest2Edits& group, int row, const std::string& name);
    // Names a field whose control is a hidden one the page fills from
    // `feeding` (a list, a pair of radio buttons), or shows in it (an edit
    // that shows the hidden list's text), as `feeding` is named.
    void NameFieldFedBy(const VkSNMPRequest2Edits& group, int row, const ui::Control& feeding);
    // Marks a field as a secret (a key, pass phrase, password): texts name
    // it, never its value. A field whose edit masks what is typed is one
    // without being marked.
    void MarkSecret(const VkSNMPRequest2Edits& group, int row);
    bool IsSecret(const VkSNMPRequest2Edits& group, int row) const;
    // A field and the device's value as texts name a value not understood
    // or kept: "<field>: <value>", or the field alone for a secret, for a
    // value the device never gave (the library's placeholders) and for an
    // empty one.
    std::string FieldAndValue(const VkSNMPRequest2Edits& group, int row, const std::string& value) const;
    // The field and value not understood (FieldAndValue) as the status line
    // names it, with whether the user can change it (UserCanChange).
    ValueNotUnderstood NotUnderstoodValue(const VkSNMPRequest2Edits& group, int row, const std::string& value) const;
    // The page's form name (the write journal names pages by it).
    std::string PageName() const;

    // ---- write actions (write_action.h) -------------------------------------
    // A write action begins: the end of the one before no longer stands.
    void NoteActionBegins() { actionFailure_.clear(); }
    // The user pressed Refresh: a new action of the user's, so a failed
    // write's end no longer stands in front of what this read says. (A
    // re-read the page makes itself after a write keeps that end.)
    void NoteRefreshPressed() { NoteActionBegins(); }
    // How the last action ended when it failed ("" when it went well): the
    // text stands in front of what the loads after it say (LoadText,
    // EndText, FailureText), so a re-read's success never covers it.
    void NoteActionEnd(const std::string& failureText) { actionFailure_ = failureText; }
    const std::string& ActionFailure() const { return actionFailure_; }

private:
    struct Group;
    VkSNMPRequest2Edits& Adopt(VkSNMPRequest2Edits* request, const GroupSpec& spec);
    Group* Find(const VkSNMPRequest2Controls& group);
    const Group* Find(const VkSNMPRequest2Controls& group) const;
    // sentAt: os::TickCount() when the read was sent.
    void RecordFailure(Group& group, int code, uint64_t sentAt);
    // LoadText without a failed action's end.
    std::string ReadText(const std::vector<ValueNotUnderstood>& alsoNotUnderstood) const;
    void DeleteAnswered();
    // What texts name an unread group by (the place in unreadShown_): as it
    // is now while the page holds it, as it was when it was noted once it
    // was taken away.
    std::vector<std::string> UnreadNames(size_t place) const;
    bool CountedUnread(const VkSNMPRequest2Controls& group) const;
    // The page's labels that show the groups' values (they name no field).
    std::vector<const ui::Control*> ValueLabels() const;
    // The label the page shows for a field: beside the control that feeds
    // it, else beside a control of it; "" when none does.
    std::string LabelShown(const VkSNMPRequest2Edits& group, int row) const;

    ui::Control* page_;
    std::vector<std::unique_ptr<Group>> groups_;
    // Groups taken away while an answer was outstanding.
    std::vector<std::unique_ptr<Group>> removed_;
    std::vector<std::string> unread_;
    // Each unread group, in reading order: the group, only compared
    // with those the page holds, and its ShownNames when it was noted.
    std::vector<std::pair<const VkSNMPRequest2Controls*, std::vector<std::string>>> unreadShown_;
    bool silent_ = false;
    // The group whose read went unanswered in this load (only compared).
    const VkSNMPRequest2Controls* silentFrom_ = nullptr;
    bool knownSilent_ = false;  // this load began with the device known silent
    std::string knownSilentText_;  // what was known of it then (device_liveness.h)
    std::string actionFailure_;    // the end of the last write action, when it failed
    using FieldKey = std::pair<const VkSNMPRequest2Edits*, int>;
    std::vector<std::pair<FieldKey, std::string>> fieldNames_;
    std::vector<std::pair<FieldKey, const ui::Control*>> feeders_;
    std::vector<std::pair<const VkSNMPRequest2Controls*, const ui::Control*>> parts_;
    std::vector<FieldKey> secrets_;
    // The cells of walked rows noted as not understood, by group.
    std::vector<std::pair<const VkSNMPRequest2Controls*, std::vector<std::string>>> unshownCells_;
    bool closing_ = false;  // the groups are being deleted
    uint64_t load_ = 0;
};

template <class Request>
Request& PageGroups::Make(Request*& slot, const GroupSpec& spec) {
    Remove(slot);
    slot = new Request(page_);
    Adopt(slot, spec);
    return *slot;
}

// Sets the access of rows of a group's variable list (which rows a read
// fetches; see write_action.h for what a write sends).
void SetRowAccess(VkSNMPRequest2Controls& group, std::initializer_list<int> rows, int32_t access);
// A group that uses only some rows of a shared table: those rows are read
// and written, every other row is left out of both.
void UseOnlyRows(VkSNMPRequest2Controls& group, std::initializer_list<int> rows);
