/*
 * Shows an SNMP table as a list with Refresh, Edit, Add and Delete buttons, on top of the row
 * editor of TSNMPEditorPanel. The constructor routes the list's and buttons' events to the
 * handlers here. SetAddStatus and SetDeleteStatus record which editor row and text mark a row as
 * in use or free, and only then reveal Add or Delete. Delete writes the delete text into that row
 * and reads the list again. While the Add dialog is open (adding_), WriteRefusal compares the
 * typed index columns against the listed rows and refuses an index whose row is not deleted.
 */
#include "shell/generic/snmp_list_view_panel.h"

#include <algorithm>

#include "library/snmp_binding/request_to_edits.h"
#include "library/snmp_binding/synchronous_for.h"
#include "library/snmp/syntax_index.h"
#include "library/snmp_binding/write_result.h"
#include "platform/os/exception.h"
#include "platform/ui/bitmap_button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/list_view.h"
#include "platform/ui/static_text.h"
#include "shell/generic/ctrl_btn_panel.h"
#include "shell/generic/edits_panel.h"
#include "shell/generic/list_view_panel.h"
#include "shell/generic/view_outcome.h"

namespace {

// Exact, case-sensitive match against every item text; an empty combo lists nothing.
bool ComboLists(const ui::ComboBox& combo, const std::string& text) {
    for (int k = 0; k < combo.ItemCount(); ++k) {
        if (combo.ItemText(k) == text) return true;
    }
    return false;
}

// Two values of an index column name the same row when they give the same
// sub-identifiers ("05" and "5"); a text that encodes as none only equals
// itself.
bool SameIndexValue(int32_t syntax, const std::string& a, const std::string& b) {
    // Equal texts match without encoding, so a text that fails to encode still equals itself.
    if (a == b) return true;
    try {
        return EncodeIndexValue(syntax, a, false) == EncodeIndexValue(syntax, b, false);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

const char* const ListNotReadWholeText =
    "The list was not read whole, so a free row cannot be told from one in use: press Refresh first.";

// The default OnBeforeAdd is set last, so the Add dialog clears the editor rows unless a caller
// replaces this event afterwards.
TSNMPListViewPanel::TSNMPListViewPanel(ui::Control* parent, VkSNMPRequest2Edits* request)
    : TSNMPEditorPanel(parent, request) {
    ListViewPanel = new TListViewPanel(ClientPanel, request);
    ui::ListView* list = ListViewPanel->ListView;
    list->OnDblClick = [this](ui::Component* sender) { OnListDblClick(sender); };
    list->OnClick = [this](ui::Component* sender) { OnListClick(sender); };
    list->OnChange = [this](ui::Component* sender, ui::ListItem* item) { OnListChange(sender, item); };
    list->OnMouseMove = [this](ui::Component* sender, int x, int y) { OnListMouseMove(sender, x, y); };
    Buttons->RefreshButton->OnClick = [this](ui::Component* sender) { OnListRefreshClick(sender); };
    Buttons->EditButton->OnClick = [this](ui::Component* sender) { OnEditClick(sender); };
    Buttons->AddButton->OnClick = [this](ui::Component* sender) { OnAddClick(sender); };
    Buttons->DeleteButton->OnClick = [this](ui::Component* sender) { OnDeleteClick(sender); };
    ListViewPanel->ArrangeCtrlBtn(Buttons);
    // With no editable row the Edit dialog has nothing to change, so its button is hidden and the
    // others close the gap.
    if (EditsPanel->HasNoEditableRow()) {
        Buttons->EditButton->SetVisible(false);
        Buttons->ArrangeButtons();
    }
    SetContent(ListViewPanel);
    OnBeforeAdd = {&TSNMPListViewPanel::ClearRowsBeforeAdd, this};
}

// Refuses the text unless the row is in range, is a combo box and lists the text exactly; nothing
// is recorded or shown on a refusal. On success the row and text go into the caller's
// ListViewPanel fields and the given button is shown.
void TSNMPListViewPanel::SetStatus(int row, const std::string& text, const char* wrongText, int& statusRow,
                                   std::string& statusText, ui::Control* button) {
    const ui::ComboBox* combo = nullptr;
    if (row >= 0 && row < EditsPanel->RowCount()) {
        combo = dynamic_cast<const ui::ComboBox*>(EditsPanel->Rows[static_cast<size_t>(row)].control);
    }
    // The message is wrongText followed directly by the text, e.g. "...Wrong DeleteStatusValue:" +
    // "invalid".
    if (combo == nullptr || !ComboLists(*combo, text)) throw os::Exception(wrongText + text);
    statusRow = row;
    statusText = text;
    button->SetVisible(true);
    Buttons->ArrangeButtons();
}

void TSNMPListViewPanel::SetAddStatus(int row, const std::string& text) {
    SetStatus(row, text, "TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:", ListViewPanel->AddStatusRow,
              ListViewPanel->AddStatusText, Buttons->AddButton);
}

void TSNMPListViewPanel::SetDeleteStatus(int row, const std::string& text) {
    SetStatus(row, text, "TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:",
              ListViewPanel->DeleteStatusRow, ListViewPanel->DeleteStatusText, Buttons->DeleteButton);
}

void TSNMPListViewPanel::OnAddClick(ui::Component* sender) {
    OnBeforeAdd(sender);
    ShowAddDialog();
    OnAfterAdd(sender);
}

void TSNMPListViewPanel::OnEditClick(ui::Component* sender) {
    OnBeforeEdit(sender);
    ShowEditDialog();
    OnAfterEdit(sender);
}

void TSNMPListViewPanel::ClearRowsBeforeAdd(void* context, ui::Component*) {
    static_cast<TSNMPListViewPanel*>(context)->EditsPanel->ClearAllRows();
}

// Only the delete-status column goes into the write, at the selected row's
// index; the outcome goes to the message panel and the list is then read
// again synchronously. To a device known silent nothing is sent.
void TSNMPListViewPanel::OnDeleteClick(ui::Component*) {
    if (ui::MessageBox("Are you sure to delete ?", "Delete", ui::Buttons::YesNo, ui::Icon::Question) !=
        ui::Answer::Yes) {
        return;
    }
    // Checked after the confirmation, so a silent device costs the user only the Yes.
    if (ReportedDeviceSilent(*Request)) return;  // nothing sent: the list stays as read
    int statusRow = ListViewPanel->DeleteStatusRow;
    VkWriteResult result;
    try {
        // Takes every edited value first, then overwrites the status column's value with the
        // delete text, so the written variable carries that text whatever the editor showed.
        Request->CollectValues();
        Request->request.vars.Item(statusRow)->value = ListViewPanel->DeleteStatusText;
        // Only statusRow is written; the other collected values stay unsent.
        result = WriteRowsAsTheyStand(*Request, {statusRow}, false);
    } catch (const os::Exception& error) {
        // A request-layer exception becomes a failed result, its help context as the code, so it
        // is reported like any failed write.
        result = VkWriteResult{false, error.HelpContext(), error.Message()};
    }
    ReportWrite(*Request, result);
    // The guard lives until the method returns, so it spans the refresh below.
    SynchronousFor synchronous(*Request);
    OnListRefreshClick(Buttons->RefreshButton);
}

// While the Add dialog is open, the list must be the whole table (a read
// that ended badly meanwhile refuses), and a typed index must name a row
// that holds no entry: a listed row is free only when its delete status shows the delete
// text (without a delete status every listed row is in use).
std::string TSNMPListViewPanel::WriteRefusal(const std::vector<int>& rows) const {
    std::string refusal = TSNMPEditorPanel::WriteRefusal(rows);
    // The base class's refusal wins; the index checks run only while the Add dialog is open.
    if (!refusal.empty() || !adding_) return refusal;
    // A busy read or a failed last read means the list may lack rows, so a free-looking index
    // could still be in use.
    if (Request->busy || !Request->lastReadOk) return ListNotReadWholeText;
    if (!TypedIndexInUse()) return refusal;
    return "The row " + TypedIndex() + " is in use!";
}

bool TSNMPListViewPanel::TypedIndexInUse() const {
    const ui::ListView& list = *ListViewPanel->ListView;
    for (int k = 0; k < list.ItemCount(); ++k) {
        const ui::ListItem& row = *list.Item(k);
        if (HasTypedIndex(row) && !IsDeleted(row)) return true;
    }
    return false;
}

bool TSNMPListViewPanel::HasTypedIndex(const ui::ListItem& row) const {
    const VkSNMPVarList& vars = Request->request.vars;
    // Compares only the key columns that the editor also has rows for; one mismatch rules the row
    // out.
    for (int i = 0; i < vars.keyCount && i < EditsPanel->RowCount(); ++i) {
        if (!SameIndexValue(vars.Item(i)->syntax, EditsPanel->RowText(i), Request->ListCell(row, i))) return false;
    }
    // With no key columns the row never matches, so no index counts as in use.
    return vars.keyCount > 0;
}

bool TSNMPListViewPanel::IsDeleted(const ui::ListItem& row) const {
    int statusRow = ListViewPanel->DeleteStatusRow;
    // A negative DeleteStatusRow means no delete status was set: no row counts as deleted.
    return statusRow >= 0 && Request->ListCell(row, statusRow) == ListViewPanel->DeleteStatusText;
}

// The typed index columns as the user typed them, joined by dots.
std::string TSNMPListViewPanel::TypedIndex() const {
    // For key texts "1" and "3" this gives "1.3"; texts are used as typed, not normalised.
    std::string index;
    for (int i = 0; i < Request->request.vars.keyCount && i < EditsPanel->RowCount(); ++i)
        index += (index.empty() ? "" : ".") + EditsPanel->RowText(i);
    return index;
}

void TSNMPListViewPanel::OnListRefreshClick(ui::Component* sender) {
    // An asynchronous read under way is left alone; a synchronous request reads again.
    if (Request->async && Request->busy) return;
    // Edit and Delete stay disabled until a row is clicked again (OnListClick).
    Buttons->EditButton->SetEnabled(false);
    Buttons->DeleteButton->SetEnabled(false);
    OnRefreshClick(sender);
}

void TSNMPListViewPanel::OnListClick(ui::Component*) {
    try {
        bool selected = ListViewPanel->ListView->Selected() != nullptr;
        Buttons->EditButton->SetEnabled(selected);
        Buttons->DeleteButton->SetEnabled(selected);
        // With no selection the editor rows are cleared, so no stale row is left to edit.
        if (!selected) EditsPanel->ClearAllRows();
    } catch (const std::exception&) {
    }
}

void TSNMPListViewPanel::OnListDblClick(ui::Component*) {
    try {
        // Goes through the Edit button's click, so OnBeforeEdit and OnAfterEdit run as for a
        // press.
        if (ListViewPanel->ListView->Selected() != nullptr) Buttons->EditButton->Click();
    } catch (const std::exception&) {
    }
}

void TSNMPListViewPanel::OnListChange(ui::Component*, ui::ListItem*) {
    // The count caption follows each list change.
    Buttons->CountText->SetCaption(std::to_string(ListViewPanel->ListView->ItemCount()));
}

void TSNMPListViewPanel::OnListMouseMove(ui::Component*, int x, int y) {
    ui::ListView* list = ListViewPanel->ListView;
    ui::ListItem* item = list->ItemAt(x, y);
    if (item == nullptr) {
        list->SetShowHint(false);
        return;
    }
    std::vector<std::string> captions;
    std::vector<std::string> cells;
    // Column 0 is the item's caption, column c its sub-item c-1; missing sub-items show as empty.
    for (int c = 0; c < list->ColumnCount(); ++c) {
        captions.push_back(list->ColumnCaption(c));
        cells.push_back(c == 0 ? item->Caption() : (c - 1 < item->SubItemCount() ? item->SubItem(c - 1) : ""));
    }
    list->SetHint(ListRowHint(captions, cells));
    list->SetShowHint(true);
}

std::string ListRowHint(const std::vector<std::string>& captions, const std::vector<std::string>& cells) {
    size_t longest = 0;
    for (const std::string& caption : captions) longest = std::max(longest, caption.size());
    std::string hint;
    for (size_t c = 0; c < captions.size(); ++c) {
        // Pads with one tab per missing character, not per tab stop: with captions "Index" (5) and
        // "Status" (6), "Index" gets one tab and "Status" none.
        hint += captions[c] + std::string(longest - captions[c].size(), '\t') + "  ";
        // A caption without a cell still gets its line, with empty text.
        hint += (c < cells.size() ? cells[c] : std::string()) + "\n";
    }
    return hint;
}
