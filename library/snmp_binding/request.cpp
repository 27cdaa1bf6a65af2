/*
 * VkSNMPRequest turns its variable list into PDUs and reads the answers back into the items,
 * either synchronously through snmpengine::Exchange or asynchronously through
 * snmpengine::SendAsync. Its settings are copied from the globals when it is constructed. Reads
 * build on BuildPdu: a scalar answer goes through ReadAnswer, and a table walk goes through
 * ReadRow, which keeps lastRow_, ended_ and walkSteps_ across steps. A write applies the selection
 * and the expressions to the list, builds the bindings and puts the list back. Asynchronous
 * answers reach the request through self_, a shared pointer that the destructor sets to null;
 * pendingCount counts the sends that have not yet been handled.
 */
#include "library/snmp_binding/request.h"

#include "library/common/messages.h"
#include "library/snmp_binding/global_session.h"
#include "library/snmp_binding/num_list.h"
#include "library/snmp/syntax_value.h"
#include "library/snmp_binding/walk_row.h"
#include "platform/os/clock.h"
#include "platform/ui/application.h"

namespace {

// The value every item gets when a walk ends without a row, unless keepLastRowAtWalkEnd holds and
// a row was already taken.
const char* const kNotDone = "(NOTDONE)";

std::string WalkUnendingText(int32_t steps) {
    return "The device's table did not end: the walk stopped after " + std::to_string(steps) + " steps.";
}
const char* const kNothingToWriteText =
    "Nothing was written: no value of this write was read from the device and understood.";
constexpr int kDestructorWaitMs = 6000;

// What a write changes on the list and puts back afterwards.
struct ItemState {
    int32_t access;
    std::string value;
    std::string instanceOid;
};

// Saves what ApplySelection and ApplyExpression may change, so that WriteBindings can undo it once
// the bindings are built.
std::vector<ItemState> Snapshot(const VkSNMPVarList& vars) {
    std::vector<ItemState> states;
    for (int i = 0; i < vars.Count(); ++i) {
        const VkSNMPVarItem& item = *vars.Item(i);
        states.push_back({item.access, item.value, item.instanceOid});
    }
    return states;
}

void Restore(VkSNMPVarList& vars, const std::vector<ItemState>& states) {
    // Restores by position, up to the smaller of the two counts.
    for (int i = 0; i < vars.Count() && i < static_cast<int>(states.size()); ++i) {
        VkSNMPVarItem& item = *vars.Item(i);
        item.access = states[i].access;
        item.value = states[i].value;
        item.instanceOid = states[i].instanceOid;
    }
}

VkOid ParseOrRaise(const std::string& text) {
    VkOid oid;
    if (!ParseOid(text, oid)) RaiseError(VK_ERR_BAD_OID);
    return oid;
}

// Lowers the request's count of outstanding sends when an answer has been
// handled, also when handling it raised, unless the request is gone.
struct AnswerHandled {
    // Shared with every send. The destructor sets it to null, and an answer after that changes no
    // count.
    std::shared_ptr<VkSNMPRequest*> request;
    ~AnswerHandled() {
        if (*request != nullptr) --(*request)->pendingCount;
    }
};

}  // namespace

void AsyncSnmpCallback(const VkSNMPAsyncContext& context, const VkSnmpOutcome& outcome) {
    // An answer whose request is gone is dropped here.
    VkSNMPRequest* request = context.request ? *context.request : nullptr;
    if (request != nullptr) request->OnAsyncResponse(context, outcome);
}

// self_ must exist before the first send, because every context keeps a copy of it.
VkSNMPRequest::VkSNMPRequest() : self_(std::make_shared<VkSNMPRequest*>(this)) {
    LoadGlobalSettings();
}

VkSNMPRequest::~VkSNMPRequest() {
    // Disabled first, so that nothing the message loop below runs can start a new send.
    enabled = false;
    uint64_t deadline = os::TickCount() + static_cast<uint64_t>(os::Scaled(kDestructorWaitMs));
    // Runs messages other than input in 5 ms slices until every send has been handled, until the
    // scaled 6000 ms have passed, or at once when there is no application object.
    while (pendingCount > 0 && os::TickCount() < deadline) {
        ui::Application* application = ui::Application::Instance();
        if (application == nullptr) break;
        application->WaitForMessagesExceptInput(5);
    }
    *self_ = nullptr;
}

void VkSNMPRequest::LoadGlobalSettings() {
    // A copy: changes made to the globals later do not reach an existing request.
    address = GlobalSNMPDevice.address;
    port = GlobalSNMPDevice.port;
    contextEngineID = GlobalSNMPScope.contextEngineID;
    contextName = GlobalSNMPScope.contextName;
    version = GlobalSNMPSecurity.version;
    readCommunity = GlobalSNMPSecurity.readCommunity;
    writeCommunity = GlobalSNMPSecurity.writeCommunity;
    securityModel = GlobalSNMPSecurity.securityModel;
    securityLevel = GlobalSNMPSecurity.securityLevel;
    securityName = GlobalSNMPSecurity.securityName;
    authPassword = GlobalSNMPSecurity.authPassword;
    privPassword = GlobalSNMPSecurity.privPassword;
    authProtocol = GlobalSNMPSecurity.authProtocol;
    privProtocol = GlobalSNMPSecurity.privProtocol;
    timeout = GlobalSNMPTimeout;
    writeNote = GlobalSNMPWriteNote;
}

// ---- building a send --------------------------------------------------------

VkSnmpTarget VkSNMPRequest::MakeTarget() const {
    VkSnmpTarget target;
    // The address is resolved again on every send; an address that cannot be resolved raises
    // before anything is built.
    if (!ResolveAgentAddress(address, target.address)) RaiseError(VK_ERR_BAD_ADDRESS);
    target.port = port;
    target.version = version;
    target.readCommunity = readCommunity;
    target.writeCommunity = writeCommunity;
    target.securityModel = securityModel;
    target.securityLevel = securityLevel;
    target.securityName = securityName;
    target.authPassword = authPassword;
    target.privPassword = privPassword;
    target.authProtocol = authProtocol;
    target.privProtocol = privProtocol;
    target.timeout = timeout;
    target.retries = retries;
    return target;
}

bool VkSNMPRequest::IsTableKind() const { return vars.kind == MVT_FMV || vars.kind == MVT_UMV; }

std::string VkSNMPRequest::BaseOid(int item) const {
    const std::string& oid = vars.Item(item)->oid;
    return vars.instance.empty() ? oid : oid + "." + vars.instance;
}

// A first read starts every requested item at its base OID, with ".0" for a single scalar, and
// clears instanceOid. A next read goes on from each item's last instanceOid. A write takes
// writable items other than table keys and items marked as left out. Items outside these cases get
// no binding.
std::vector<VkSNMPVarBind> VkSNMPRequest::BuildPdu(PduPurpose purpose) {
    const bool first = purpose == PduPurpose::firstRead;
    const bool next = purpose == PduPurpose::nextRead;
    const bool write = purpose == PduPurpose::write;
    if (next && (vars.kind == SVT_SV || vars.kind == MVT_SV)) RaiseError(VK_ERR_GETNEXT_SINGLE);
    if (write && vars.kind > MVT_UMV) RaiseError(VK_ERR_BAD_LIST_KIND);
    // The row index is built once from the key items and used by every column of the write.
    std::string rowIndex = write && IsTableKind() ? BuildRowIndex() : std::string();
    // What LeaveOutOfNextWrite marked holds for this write only.
    std::vector<bool> leftOut;
    if (write) leftOut.swap(leftOut_);
    std::vector<VkSNMPVarBind> bindings;
    for (int i = 0; i < vars.Count(); ++i) {
        VkSNMPVarItem& item = *vars.Item(i);
        std::string oid;
        if (first && vars.IsRequested(i)) {
            item.instanceOid.clear();
            oid = BaseOid(i) + (vars.kind == SVT_SV ? ".0" : "");
        } else if (next && vars.IsRequested(i)) {
            oid = item.instanceOid;
        } else if (write && vars.IsWritable(i) && !(IsTableKind() && i < vars.keyCount) &&
                   !Marked(leftOut, i)) {
            if (vars.kind == SVT_SV) oid = BaseOid(i) + ".0";
            else if (vars.kind == MVT_SV) oid = BaseOid(i);
            else oid = BaseOid(i) + "." + (rowIndex.empty() ? std::string("0") : rowIndex);
        } else {
            continue;
        }
        VkSNMPVarBind binding;
        // An OID that cannot be parsed raises in the middle of the loop, and no binding is
        // returned.
        binding.oid = ParseOrRaise(oid);
        if (write) ValueToVb(i, binding);
        bindings.push_back(std::move(binding));
    }
    return bindings;
}

// Keys encoded as "3" and "1.2" give the index "3.1.2".
std::string VkSNMPRequest::BuildRowIndex() {
    std::string text;
    for (int i = 0; i < vars.keyCount; ++i) {
        std::string part = EncodeIndex(i);
        if (!text.empty()) text += ".";
        text += part;
    }
    return text;
}

// Each key item that was not requested gets its base OID plus the whole suffix. DecodeIndex takes
// that key's part off the rest, and a suffix that runs out before the last key raises.
void VkSNMPRequest::DecodeRowIndex(const std::string& suffix) {
    std::string rest = suffix;
    for (int i = 0; i < vars.keyCount; ++i) {
        if (rest.empty()) RaiseError(VK_ERR_BAD_KEY_COUNT);
        if (!vars.IsRequested(i)) vars.Item(i)->instanceOid = BaseOid(i) + "." + suffix;
        rest = DecodeIndex(i, rest);
    }
}

bool VkSNMPRequest::ReadOperation(VkSnmpOperation& operation) const {
    switch (vars.kind) {
    case SVT_SV: operation = VkSnmpOperation::get; return true;
    // Only a multi-value list with useGetNext walks; otherwise it reads the exact OIDs.
    case MVT_SV: operation = useGetNext ? VkSnmpOperation::getNext : VkSnmpOperation::get; return true;
    case MVT_FMV:
    case MVT_UMV: operation = VkSnmpOperation::getNext; return true;
    }
    return false;
}

VkSnmpPduContent VkSNMPRequest::MakePdu(VkSnmpOperation operation, std::vector<VkSNMPVarBind> bindings) const {
    VkSnmpPduContent pdu;
    pdu.operation = operation;
    pdu.securityLevel = securityLevel;
    pdu.contextName = contextName;
    pdu.contextEngineID = contextEngineID;
    pdu.bindings = std::move(bindings);
    return pdu;
}

// Out-of-range and negative positions read as unmarked. Mark grows the vector as needed and
// ignores negative positions.
bool VkSNMPRequest::Marked(const std::vector<bool>& marks, int item) {
    return item >= 0 && item < static_cast<int>(marks.size()) && marks[static_cast<size_t>(item)];
}

void VkSNMPRequest::Mark(std::vector<bool>& marks, int item, bool marked) {
    if (item < 0) return;
    if (item >= static_cast<int>(marks.size())) marks.resize(static_cast<size_t>(item) + 1, false);
    marks[static_cast<size_t>(item)] = marked;
}

void VkSNMPRequest::LeaveOutOfNextWrite(int item) { Mark(leftOut_, item, true); }

// The selection lists item positions, as in "0,2": of three items, item 1 becomes invalid and
// items 0 and 2 become valid. values[k] goes to the item at position k of the selection, so
// {"a","b"} sets item 0 to "a" and item 2 to "b".
void VkSNMPRequest::ApplySelection(const std::string& selection, const std::vector<std::string>* values) {
    // An empty selection changes neither access nor values.
    if (selection.empty()) return;
    VkNumList<int> chosen(',');
    chosen.Parse(selection);
    for (int i = 0; i < vars.Count(); ++i) {
        VkSNMPVarItem& item = *vars.Item(i);
        int position = chosen.IndexOf(i);
        if (position < 0) {
            item.access |= VkSNMPAccess::invalid;
            continue;
        }
        item.access &= ~VkSNMPAccess::invalid;
        if (values != nullptr && position < static_cast<int>(values->size())) item.value = (*values)[position];
    }
}

// ---- reading an answer ------------------------------------------------------

std::string VkSNMPRequest::WriteFailureText(int code) const {
    const std::string text = MessageText(code);
    // The session's note is added only to a time-out, where the device may have ignored the write.
    return code == VK_ERR_TIMEOUT && !writeNote.empty() ? text + " " + writeNote : text;
}

// Every report raises errorCount. Only the first failure is kept in failure_, and an empty text
// takes the code's message text.
void VkSNMPRequest::Report(int code, const std::string& text) {
    ++errorCount;
    VkSNMPError error;
    error.code = code;
    error.text = text.empty() ? MessageText(code) : text;
    error.errorCount = errorCount;
    if (failure_.code == VK_OK) failure_ = error;
    if (onError) onError(error);
}

// A binding in place of a value the device does not have.
bool VkSNMPRequest::IsMissing(const VkSNMPVarBind& binding) const {
    // Table kinds never count as missing, because a walk ends a column instead.
    return !IsTableKind() &&
           (binding.Type() == VkAsnType::noSuchObject || binding.Type() == VkAsnType::noSuchInstance);
}

// Unlike Report, this leaves failure_ as it is.
void VkSNMPRequest::ReportWalkUnending() {
    ++errorCount;
    VkSNMPError error;
    error.code = VK_ERR_WALK_UNENDING;
    error.text = WalkUnendingText(maxWalkSteps);
    error.errorCount = errorCount;
    if (onError) onError(error);
}

void VkSNMPRequest::StartWalk() {
    walkSteps_ = 0;
    lastRow_.clear();
    ended_.assign(static_cast<size_t>(vars.Count()), false);
}

VkSNMPRequest::AnswerEnd VkSNMPRequest::ReadAnswer(const std::vector<VkSNMPVarBind>& bindings,
                                                   bool reportNoSuchName) {
    if (IsTableKind()) return ReadRow(bindings, reportNoSuchName);
    std::size_t j = 0;
    missingCount = 0;
    for (int i = 0; i < vars.Count(); ++i) {
        Mark(missing_, i, false);
        Mark(mistyped_, i, false);
        // j moves on only for requested items, so answer bindings pair with the requested items in
        // order.
        if (!vars.IsRequested(i)) continue;
        // A binding the answer lacks reads as one without value.
        VkSNMPVarBind binding = j < bindings.size() ? bindings[j] : VkSNMPVarBind();
        ++j;
        VkSNMPVarItem& item = *vars.Item(i);
        if (reportNoSuchName) {
            // With reportNoSuchName, an answer that repeats the item's OID ends quietly; any other
            // answer is reported.
            if (item.instanceOid == OidToText(binding.oid)) return AnswerEnd::quietStop;
            Report(VK_ERR_NO_SUCH_NAME);
        }
        if (IsMissing(binding)) ++missingCount;
        Mark(mistyped_, i, !CarriesSyntax(item.syntax, binding));
        VbToValue(i, binding);
        item.instanceOid = OidToText(binding.oid);
    }
    // Expressions run once every value has been read, so one may use any item.
    for (int i = 0; i < vars.Count(); ++i) ApplyExpression(i, true);
    // A scalar answer is complete in itself, so the read ends here.
    return AnswerEnd::tableEnd;
}

// One step of a walk: the row is the least index after the last row taken
// among the columns that have not ended (walk_row.h); a column that ended or
// whose answer lies past the row has no cell in it. Once every column ended,
// the walk has.
VkSNMPRequest::AnswerEnd VkSNMPRequest::ReadRow(const std::vector<VkSNMPVarBind>& bindings,
                                                bool reportNoSuchName) {
    // The ended marks are rebuilt when the list has changed size since StartWalk.
    if (ended_.size() != static_cast<size_t>(vars.Count())) ended_.assign(static_cast<size_t>(vars.Count()), false);
    missingCount = 0;
    std::vector<int> columns;
    std::vector<VkSNMPVarBind> answers;
    std::vector<VkWalkCell> cells;
    for (int i = 0; i < vars.Count(); ++i) {
        Mark(missing_, i, false);
        Mark(mistyped_, i, false);
        if (!vars.IsRequested(i)) continue;
        const std::size_t j = answers.size();
        answers.push_back(j < bindings.size() ? bindings[j] : VkSNMPVarBind());
        std::string received = OidToText(answers.back().oid);
        std::string base = BaseOid(i);
        const VkSNMPVarItem& item = *vars.Item(i);
        if (reportNoSuchName) {
            if (item.instanceOid == received) return AnswerEnd::quietStop;
            Report(VK_ERR_NO_SUCH_NAME);
        }
        VkWalkCell cell;
        cell.ended = ended_[static_cast<size_t>(i)] || IsColumnEnd(base, item.instanceOid, received);
        if (!cell.ended) cell.index = received.substr(base.size() + 1);
        columns.push_back(i);
        cells.push_back(cell);
    }
    const std::string row = WalkRowOf(cells, lastRow_);
    // At the end of a walk the items keep the last row's instance.
    const std::string at = row.empty() ? lastRow_ : row;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const int i = columns[k];
        VkSNMPVarItem& item = *vars.Item(i);
        ended_[static_cast<size_t>(i)] = cells[k].ended;
        if (row.empty()) {
            if (!keepLastRowAtWalkEnd || lastRow_.empty()) item.value = kNotDone;
        } else if (!cells[k].ended && CompareIndex(cells[k].index, row) == 0) {
            Mark(mistyped_, i, !CarriesSyntax(item.syntax, answers[k]));
            VbToValue(i, answers[k]);
        } else {
            Mark(missing_, i, true);
            item.value = NoValueText(item.syntax);
        }
        // Every column, including one without a cell, goes on from the row just taken, so the next
        // GetNext asks each column for the row after it.
        item.instanceOid = at.empty() ? BaseOid(i) : BaseOid(i) + "." + at;
    }
    // The end of a walk leaves lastRow_ and the key items unchanged.
    if (row.empty()) return AnswerEnd::tableEnd;
    lastRow_ = row;
    DecodeRowIndex(row);
    for (int i = 0; i < vars.Count(); ++i) ApplyExpression(i, true);
    return AnswerEnd::row;
}

bool VkSNMPRequest::RepeatsFirstItem(const std::vector<VkSNMPVarBind>& bindings) const {
    for (int i = 0; i < vars.Count(); ++i) {
        if (!vars.IsRequested(i)) continue;
        // Only the first requested item is compared.
        return !bindings.empty() && vars.Item(i)->instanceOid == OidToText(bindings.front().oid);
    }
    return false;
}

// ---- operations ---------------------------------------------------------

bool VkSNMPRequest::GetSync(bool& ok, bool first) {
    ok = true;
    if (!enabled) {
        ok = false;
        return false;
    }
    VkSnmpTarget target = MakeTarget();
    std::vector<VkSNMPVarBind> sent = BuildPdu(first ? PduPurpose::firstRead : PduPurpose::nextRead);
    VkSnmpOperation operation;
    if (!ReadOperation(operation)) {
        ok = false;
        Report(VK_ERR_BAD_LIST_KIND);
        return false;
    }
    // The step is counted before the exchange, so a step that fails still counts towards
    // maxWalkSteps.
    if (first) StartWalk();
    ++walkSteps_;
    VkSnmpOutcome outcome = snmpengine::Exchange(target, MakePdu(operation, sent));
    int code = MapSNMPStatus(outcome.status).code;
    // In a table walk, noSuchName marks the end of the table and is not reported.
    bool walkEnd = IsTableKind() && code == VK_ERR_NO_SUCH_NAME;
    if (code != 0) {
        ok = false;
        if (!walkEnd) Report(code);
    }
    // Without an answer, the bindings that were sent are read in place of the answer's bindings.
    AnswerEnd end = ReadAnswer(outcome.answered ? outcome.bindings : sent, walkEnd);
    if (end == AnswerEnd::quietStop) {
        ok = false;
        return false;
    }
    // With maxWalkSteps 100, a 100th step that still yields a row stops the walk and reports it.
    if (end == AnswerEnd::row && walkSteps_ >= maxWalkSteps) {
        ok = false;
        ReportWalkUnending();
        return false;
    }
    return end == AnswerEnd::row;
}

void VkSNMPRequest::GetAsync(VkSNMPResultCallback callback, void* userData, bool first) {
    if (!enabled) return;
    VkSnmpTarget target = MakeTarget();
    std::vector<VkSNMPVarBind> sent = BuildPdu(first ? PduPurpose::firstRead : PduPurpose::nextRead);
    VkSnmpOperation operation;
    if (!ReadOperation(operation)) {
        Report(VK_ERR_BAD_LIST_KIND);
        return;
    }
    // A new walk makes the answers of any walk still under way stale.
    if (first && IsTableKind()) ++walkGeneration_;
    if (first) StartWalk();
    ++walkSteps_;
    VkSNMPAsyncContext context;
    context.isRead = true;
    context.walk = IsTableKind();
    context.generation = walkGeneration_;
    context.callback = std::move(callback);
    context.userData = userData;
    SendAsync(target, MakePdu(operation, std::move(sent)), std::move(context));
}

std::vector<VkSNMPVarBind> VkSNMPRequest::WriteBindings(const std::string& selection,
                                                       const std::vector<std::string>* values) {
    // The list leaves this method as it came in; the selection, the values and the expressions
    // only shape the bindings.
    std::vector<ItemState> saved = Snapshot(vars);
    ApplySelection(selection, values);
    for (int i = 0; i < vars.Count(); ++i) ApplyExpression(i, false);
    std::vector<VkSNMPVarBind> bindings = BuildPdu(PduPurpose::write);
    Restore(vars, saved);
    return bindings;
}

// Returns true only when readBack reads a row back, which only a table kind does; a scalar answer
// ends as tableEnd.
bool VkSNMPRequest::SetSync(bool& ok, bool readBack, const std::string& selection,
                            const std::vector<std::string>* values) {
    ok = true;
    if (!enabled) {
        // The left-out marks are dropped here too, so they never carry over to a later write.
        leftOut_.clear();
        ok = false;
        return false;
    }
    const VkSnmpTarget target = MakeTarget();
    std::vector<VkSNMPVarBind> sent = WriteBindings(selection, values);
    // An empty write is reported and nothing is sent.
    if (sent.empty()) {
        ok = false;
        Report(VK_ERR_NOTHING_TO_WRITE, kNothingToWriteText);
        return false;
    }
    VkSnmpOutcome outcome = snmpengine::Exchange(target, MakePdu(VkSnmpOperation::set, sent));
    int code = MapSNMPStatus(outcome.status).code;
    if (code != 0) {
        ok = false;
        Report(code, WriteFailureText(code));
    }
    if (!readBack) return false;
    StartWalk();  // the answer holds the row written, whatever was walked before
    return ReadAnswer(outcome.answered ? outcome.bindings : sent, false) == AnswerEnd::row;
}

void VkSNMPRequest::SetAsync(VkSNMPResultCallback callback, void* userData, bool readBack,
                             const std::string& selection, const std::vector<std::string>* values) {
    if (!enabled) {
        leftOut_.clear();
        return;
    }
    const VkSnmpTarget target = MakeTarget();
    std::vector<VkSNMPVarBind> sent = WriteBindings(selection, values);
    if (sent.empty()) return Report(VK_ERR_NOTHING_TO_WRITE, kNothingToWriteText);
    VkSNMPAsyncContext context;
    context.isRead = readBack;
    // A time-out's text gets the session's note before the caller's callback sees it.
    context.callback = [this, callback = std::move(callback)](void* data, VkSNMPError* result, VkSNMPVarList* list) {
        if (result->code == VK_ERR_TIMEOUT) result->text = WriteFailureText(result->code);
        if (callback) callback(data, result, list);
    };
    context.userData = userData;
    SendAsync(target, MakePdu(VkSnmpOperation::set, std::move(sent)), std::move(context));
}

void VkSNMPRequest::SendAsync(const VkSnmpTarget& target, const VkSnmpPduContent& pdu,
                              VkSNMPAsyncContext context) {
    context.request = self_;
    context.agentAddress = target.address;
    context.agentPort = target.port;
    // Counted before the send. AnswerHandled lowers the count when the answer has been handled,
    // and the destructor waits for it to reach 0.
    ++pendingCount;
    const auto timing = completesDuringWaits ? snmpengine::CompletionTiming::duringWaits
                                             : snmpengine::CompletionTiming::afterWaits;
    // The lambda copies the context, and with it the shared self_.
    snmpengine::SendAsync(
        target, pdu, [context](const VkSnmpOutcome& outcome) { AsyncSnmpCallback(context, outcome); }, timing);
}

void VkSNMPRequest::OnAsyncResponse(const VkSNMPAsyncContext& context, const VkSnmpOutcome& outcome) {
    // Made first, so the count drops on every return path, including a stale answer.
    AnswerHandled handled{self_};
    if (context.walk && context.generation != walkGeneration_) return;  // a restarted walk's answer
    VkSNMPError result;
    result.SetStatus(outcome.status);
    result.errorIndex = outcome.errorIndex;
    result.agentAddress = context.agentAddress;
    result.agentPort = context.agentPort;
    result.errorCount = errorCount;
    // True unless a row was read and the walk may go on.
    result.endOfTable = true;
    bool walkEnd = context.walk && result.code == VK_ERR_NO_SUCH_NAME;
    if (walkEnd) {
        // noSuchName that repeats the first item's OID counts as a normal end, and its status is
        // cleared.
        if (RepeatsFirstItem(outcome.bindings)) result.SetStatus(0);
    } else if (result.code == 0 && context.isRead) {
        // The answer to a read-back write holds the row written, so the walk is started afresh.
        if (!context.walk) StartWalk();  // a write's answer holds the row written
        AnswerEnd end = ReadAnswer(outcome.bindings, false);
        result.endOfTable = end == AnswerEnd::tableEnd || !IsTableKind();
        if (context.walk && end == AnswerEnd::row && walkSteps_ >= maxWalkSteps) {
            ReportWalkUnending();
            result.code = VK_ERR_WALK_UNENDING;
            result.text = WalkUnendingText(maxWalkSteps);
            result.errorCount = errorCount;
            result.endOfTable = true;
        }
    }
    if (context.callback) context.callback(context.userData, &result, &vars);
}
