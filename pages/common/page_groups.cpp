#include "pages/common/page_groups.h"

#include <algorithm>

#include "library/common/messages.h"
#include "pages/common/status_sentences.h"
#include "platform/os/clock.h"
#include "platform/ui/control.h"
#include "platform/ui/label.h"
#include "shell/device_liveness.h"

const char* const DeviceSilentText = "The device does not answer: the rest of the settings were not read.";
std::string DeviceSilentFrom(const std::string& field) {
    if (field.empty()) return DeviceSilentText;
    return DeviceSilenceText("the rest of the settings were not read, from " + field + " on.");
}

const char* const DeviceKnownSilentText = "The device does not answer: the settings were not read.";
const char* const NotReadPrefix = "Not read from the device: ";
const char* const NotUnderstoodPrefix = "Values the module does not understand, kept unless you change them: ";
const char* const NotUnderstoodHeldPrefix = "Values the module does not understand, kept as the device holds them: ";

struct PageGroups::Group {
    std::unique_ptr<VkSNMPRequest2Edits> request;  // deleted through its virtual destructor
    std::string name;
    bool readFailed = false;    // the last synchronous read failed
    uint64_t lastLoad = 0;      // the load that last asked for it
};

PageGroups::PageGroups(ui::Control* page) : page_(page) {}

bool PageGroups::AnyBusy() const {
    for (const auto& group : groups_)
        if (group->request->busy) return true;
    return false;
}

PageGroups::~PageGroups() {
    closing_ = true;
    for (const auto& group : groups_) group->request->request.enabled = false;
    groups_.clear();
    removed_.clear();
}

VkSNMPRequest2Edits& PageGroups::Adopt(VkSNMPRequest2Edits* request, const GroupSpec& spec) {
    auto group = std::make_unique<Group>(Group{std::unique_ptr<VkSNMPRequest2Edits>(request), spec.name});
    request->async = spec.async;
    if (spec.timeout > 0) request->request.timeout = spec.timeout;
    request->request.timeout = std::max(request->request.timeout, kLeastToldTimeout);
    request->request.vars = VkSNMPVarList(spec.table, spec.kind, spec.keyCount);
    groups_.push_back(std::move(group));
    return *request;
}

void PageGroups::Remove(const VkSNMPRequest2Controls* group) {
    auto found = std::find_if(groups_.begin(), groups_.end(),
                              [group](const auto& g) { return g->request.get() == group; });
    if (found == groups_.end()) return;
    std::unique_ptr<Group> removed = std::move(*found);
    groups_.erase(found);
    // What was noted of it does not pass to a group made later in its place.
    NoteCellsNotUnderstood(*group, {});
    auto ofGroup = [group](const auto& named) { return named.first.first == group; };
    fieldNames_.erase(std::remove_if(fieldNames_.begin(), fieldNames_.end(), ofGroup), fieldNames_.end());
    feeders_.erase(std::remove_if(feeders_.begin(), feeders_.end(), ofGroup), feeders_.end());
    parts_.erase(std::remove_if(parts_.begin(), parts_.end(),
                                   [group](const auto& placed) { return placed.first == group; }),
                    parts_.end());
    secrets_.erase(std::remove_if(secrets_.begin(), secrets_.end(),
                                  [group](const FieldKey& key) { return key.first == group; }),
                   secrets_.end());
    removed->request->Abandon();
    removed_.push_back(std::move(removed));
    DeleteAnswered();
}

// Deletes the removed groups no answer is due for any more (their
// deletion does not wait); the others stay until theirs has come.
void PageGroups::DeleteAnswered() {
    removed_.erase(std::remove_if(removed_.begin(), removed_.end(),
                                  [](const auto& g) { return g->request->request.pendingCount == 0; }),
                   removed_.end());
}

PageGroups::Group* PageGroups::Find(const VkSNMPRequest2Controls& group) {
    if (closing_) return nullptr;
    for (const auto& g : groups_)
        if (g->request.get() == &group) return g.get();
    return nullptr;
}

const PageGroups::Group* PageGroups::Find(const VkSNMPRequest2Controls& group) const {
    return const_cast<PageGroups*>(this)->Find(group);
}

std::string PageGroups::NameOf(const VkSNMPRequest2Controls& group) const {
    const Group* found = Find(group);
    return found != nullptr ? found->name : std::string();
}

void PageGroups::BeginLoad() {
    ++load_;
    unread_.clear();
    unreadShown_.clear();
    silentFrom_ = nullptr;
    knownSilent_ = DeviceKnownSilent();
    knownSilentText_ = knownSilent_ ? DeviceSilenceText("the settings were not read.") : std::string();
    silent_ = knownSilent_;
}

bool PageGroups::CountedUnread(const VkSNMPRequest2Controls& group) const {
    return std::any_of(unreadShown_.begin(), unreadShown_.end(),
                       [&group](const auto& unread) { return unread.first == &group; });
}

void PageGroups::NoteUnread(const VkSNMPRequest2Controls& group) {
    if (CountedUnread(group)) return;
    unreadShown_.push_back({&group, ShownNames(group)});
    const std::string name = NameOf(group);
    if (std::find(unread_.begin(), unread_.end(), name) == unread_.end()) unread_.push_back(name);
}

// A read left unanswered ends the load only when that shows the device
// silent (device_liveness.h): a shorter wait on a device the probe judges
// says nothing of it, and the groups after it are read.
void PageGroups::RecordFailure(Group& group, int code, uint64_t sentAt) {
    NoteUnread(*group.request);
    if (code != VK_ERR_TIMEOUT || !UnansweredEndsReading(sentAt)) return;
    if (!silent_) silentFrom_ = group.request.get();
    silent_ = true;
}

namespace {

// A setting read by a walk (a group without a list of entries) that
// returned no row was not read: the device gave no value for it. An empty
// list of entries is a list read whole.
bool WalkGaveNoSetting(const VkSNMPRequest2Controls& request) {
    const auto* edits = dynamic_cast<const VkSNMPRequest2Edits*>(&request);
    const bool walked = request.request.vars.kind == MVT_FMV || request.request.vars.kind == MVT_UMV;
    return walked && edits != nullptr && edits->listView == nullptr && request.rowCount == 0;
}

}  // namespace

bool PageGroups::Read(VkSNMPRequest2Controls& request) {
    Group* group = Find(request);
    if (group != nullptr) group->lastLoad = load_;
    if (silent_) {
        request.lastReadOk = false;  // not read in this load
        NoteUnread(request);
        if (group != nullptr) group->readFailed = true;
        return false;
    }
    request.request.ClearFailure();
    const uint64_t sentAt = os::TickCount();
    const bool answered = request.Get();
    if (WalkGaveNoSetting(request)) request.lastReadOk = false;
    const bool ok = answered && request.lastReadOk;
    if (group != nullptr) {
        group->readFailed = !ok;
        if (!ok) RecordFailure(*group, request.request.Failure().code, sentAt);
    }
    return ok;
}

bool PageGroups::StartRead(VkSNMPRequest2Controls& request) {
    Group* group = Find(request);
    if (group != nullptr) group->lastLoad = load_;
    if (silent_) {
        request.lastReadOk = false;
        NoteUnread(request);
        return false;
    }
    // The page's own completion runs after the failure is noted, and is
    // back in place for the group's next read.
    VkSNMPDoneEvent pageHandler = request.OnGetDone;
    auto answered = std::make_shared<bool>(false);
    const uint64_t sentAt = os::TickCount();
    request.OnGetDone = [this, pageHandler, answered, sentAt](VkSNMPRequest2Controls* sender, VkSNMPError* result) {
        *answered = true;
        sender->OnGetDone = pageHandler;
        if (result->code != VK_OK) {
            if (Group* g = Find(*sender)) RecordFailure(*g, result->code, sentAt);
        } else if (!sender->lastReadOk || WalkGaveNoSetting(*sender)) {
            sender->lastReadOk = false;
            NoteUnread(*sender);  // answered, but without a value it asked for
        }
        if (pageHandler) pageHandler(sender, result);
    };
    request.Get();
    if (!*answered && !request.busy) {  // nothing was sent, and nothing will answer
        request.OnGetDone = pageHandler;
        NoteUnread(request);
        return false;
    }
    return true;
}

void PageGroups::ReadFailedAgain() {
    for (size_t i = 0; i < groups_.size(); ++i) {
        Group& group = *groups_[i];
        if (group.readFailed && group.lastLoad != load_) Read(*group.request);
    }
}

// While the groups are being deleted (a completion may run then) none
// counts as read, and none is looked at: it may be gone already.
bool PageGroups::WasRead(const VkSNMPRequest2Controls& group) const {
    return !closing_ && !group.busy && group.lastReadOk;
}

namespace {

// The failed action's end, then the text after it.
std::string AfterFailure(const std::string& failure, const std::string& text) {
    return JoinSentences({failure, text});
}

}  // namespace

std::string PageGroups::FailureText(const std::string& pageText) const {
    return AfterFailure(actionFailure_, knownSilent_ ? knownSilentText_ : pageText);
}

std::string PageGroups::LoadText(const std::vector<ValueNotUnderstood>& alsoNotUnderstood) const {
    return AfterFailure(actionFailure_, ReadText(alsoNotUnderstood));
}

std::vector<std::string> PageGroups::UnreadNames(size_t place) const {
    const auto& [group, noted] = unreadShown_[place];
    const bool held = std::any_of(groups_.begin(), groups_.end(), [group = group](const auto& g) {
        return g->request.get() == group;
    });
    return held && !closing_ ? ShownNames(*group) : noted;
}

std::string PageGroups::ReadText(const std::vector<ValueNotUnderstood>& alsoNotUnderstood) const {
    if (knownSilent_) return knownSilentText_;
    // A load the device stopped answering (or the user stopped waiting for)
    // names where it stopped; the groups that failed before it for another
    // reason are named after it.
    size_t silentPlace = unreadShown_.size();
    for (size_t i = 0; silent_ && i < unreadShown_.size(); ++i)
        if (unreadShown_[i].first == silentFrom_) silentPlace = i;
    std::vector<std::string> names;
    for (size_t i = 0; i < silentPlace; ++i)
        for (const std::string& name : UnreadNames(i)) names.push_back(name);
    const std::string notRead = FieldList(NotReadPrefix, names);
    if (!silent_) return JoinSentences({notRead, NotUnderstoodText(alsoNotUnderstood)});
    const std::string from = silentPlace < unreadShown_.size() ? UnreadNames(silentPlace).front() : "";
    return JoinSentences({DeviceSilentFrom(from), notRead});
}

std::string PageGroups::EndText(const std::string& okText,
                                const std::vector<ValueNotUnderstood>& alsoNotUnderstood) const {
    const std::string text = LoadText(alsoNotUnderstood);
    return text.empty() ? okText : text;
}

std::string PageGroups::NotUnderstoodText(const std::vector<ValueNotUnderstood>& alsoNotUnderstood) const {
    // A request being deleted waits for its answers, and a page's completion
    // may ask for this meanwhile: the groups are no longer there to ask.
    if (closing_) return std::string();
    std::vector<ValueNotUnderstood> values;
    for (const auto& group : groups_) {
        const VkSNMPRequest2Edits& request = *group->request;
        // Placeholders, or a group the page counted as not read: named among
        // the groups not read, never also here.
        if (!WasRead(request) || CountedUnread(request)) continue;
        for (int item : request.NotUnderstood())
            values.push_back(NotUnderstoodValue(request, item, request.request.vars.Item(item)->value));
        for (const auto& noted : unshownCells_)
            if (noted.first == &request)
                for (const std::string& cell : noted.second) values.push_back({cell, true});
    }
    values.insert(values.end(), alsoNotUnderstood.begin(), alsoNotUnderstood.end());
    return NotUnderstoodLists(values);
}

std::string PageGroups::NotReadText(const std::vector<const VkSNMPRequest2Controls*>& groups) const {
    std::vector<std::string> names;
    for (const VkSNMPRequest2Controls* group : groups)
        for (const std::string& name : ShownNames(*group)) names.push_back(name);
    return FieldList(NotReadPrefix, names);
}

std::vector<const ui::Control*> PageGroups::ValueLabels() const {
    std::vector<const ui::Control*> labels;
    for (const auto& group : groups_)
        for (const auto& binding : group->request->bindings)
            for (const ui::Control* control : binding->controls)
                if (dynamic_cast<const ui::Label*>(control) != nullptr) labels.push_back(control);
    return labels;
}

std::string PageGroups::PageName() const { return page_ != nullptr ? page_->Name() : std::string(); }

void SetRowAccess(VkSNMPRequest2Controls& group, std::initializer_list<int> rows, int32_t access) {
    for (int row : rows) group.request.vars.Item(row)->access = access;
}

void UseOnlyRows(VkSNMPRequest2Controls& group, std::initializer_list<int> rows) {
    VkSNMPVarList& vars = group.request.vars;
    for (int row = 0; row < vars.Count(); ++row)
        vars.Item(row)->access = std::find(rows.begin(), rows.end(), row) != rows.end() ? VkSNMPAccess::readwrite
                                                                                      : VkSNMPAccess::invalid;
}
