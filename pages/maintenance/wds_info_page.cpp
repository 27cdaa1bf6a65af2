/*
 * Builds the WDS Information page and drives its refresh. Three request groups read the channel
 * labels, write the refresh command through a hidden combo, and walk the peer table into a hidden
 * list. Opening reads the channel and, unless the device is silent, posts SendRefresh; Refresh
 * calls it directly. SendRefresh writes the command and starts the walk, and WdsListGetDone copies
 * the hidden list into the visible one only when the walk succeeded. Refresh's enabled state is
 * the guard against overlapping walks: it is cleared before each send and set again when the
 * command or the walk's start fails, when the walk ends, or when opening throws.
 */
#include "pages/maintenance/wds_info_page.h"

#include <vector>

#include "library/common/messages.h"
#include "pages/common/control_helpers.h"
#include "pages/common/list_rows.h"
#include "pages/common/page_controls.h"
#include "pages/common/write_action.h"
#include "pages/maintenance/wds_info_page_rules.h"
#include "pages/maintenance/wds_info_page_vars.h"
#include "platform/os/exception.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/label.h"
#include "platform/ui/list_view.h"
#include "platform/ui/post.h"
#include "platform/ui/status_bar.h"

TFM_WDSInfo* FM_WDSInfo = nullptr;

namespace {

constexpr int32_t kChannelTimeout = Seconds(10);
constexpr int32_t kTimeout = Seconds(100);
constexpr int kGetPosition = 1;  // "get" in the refresh combo
constexpr char kRefreshing[] = "Refresh WDS Info...";
constexpr char kRefreshTimedOut[] = "Get timed out!";
constexpr char kRefreshRefused[] = "Get refused by the device!";
constexpr char kRefreshed[] = "Get Ok!";
constexpr char kListed[] = "OK";

struct Column {
    const char* caption;
    int width;
};
constexpr Column kColumns[] = {
    {"Name", 100}, {"MAC", 145}, {"Authentication", 130}, {"Signal", 120}, {"Status ", 80}};

}  // namespace

TFM_WDSInfo::TFM_WDSInfo(ui::Component* owner) : ui::Form(owner) {
    SetupPageForm(*this, "FM_WDSInfo", "Status \\ WDS Information", 624, 330);
    BuildControls();
    OnCreate = [this](ui::Component* sender) { FormCreate(sender); };
}

void TFM_WDSInfo::BuildControls() {
    PlaceControls(this, {
        {Label1, "Label1", "WDS Information", 12, 12},
        {Label2, "Label2", "Channel : ", 130, 12},
        {Lb_Channel, "Lb_Channel", "", 186, 12},
        {Label3, "Label3", "(", 200, 12},
        {Lb_Band, "Lb_Band", "", 206, 12},
        {Label4, "Label4", "GHZ", 225, 12},
        {Label5, "Label5", ")", 249, 12},
    });
    WDS_ClientListView = NewListView(this, "WDS_ClientListView", 12, 34, 600, 224);
    for (const Column& column : kColumns) WDS_ClientListView->AddColumn(column.caption, column.width);
    PlaceControls(this, {
        {Btn_Refresh, "Btn_Refresh", "Refresh", 200, 268, 75},
        {Btn_Close, "Btn_Close", "Close", 349, 268, 75},
    });
    Btn_Refresh->OnClick = [this](ui::Component* sender) { Btn_RefreshClick(sender); };
    Btn_Close->OnClick = [this](ui::Component* sender) { Btn_CloseClick(sender); };
    StatusBar1 = NewStatusBar(this, "StatusBar1", 0);
    // The walk fills this tiny hidden list, not the visible one, so a failed walk leaves the
    // visible rows as they were.
    WDS_ListView = NewListView(this, "WDS_ListView", 0, 0, 10, 10);
    IfGetInfo1 = NewHiddenComboBox(this, "IfGetInfo1", OptDot11WdsRefresh);
    ShowControls({WDS_ListView}, false);
}

void TFM_WDSInfo::FormCreate(ui::Component*) {
    try {
        MakeGroups();
        Groups.BeginLoad();
        Groups.Read(*ChannelRequest);
        // A silent device stops the opening here, before Refresh is disabled, so the button stays
        // usable for a retry.
        if (Groups.Silent()) {
            StatusBar1->SetSimpleText(Groups.LoadText());
            return;
        }
        // The opening's command goes out from the message loop, once the
        // page shows that it detects.
        Btn_Refresh->SetEnabled(false);
        ui::Post(this, [this] { SendRefresh(); });
    } catch (const os::Exception& error) {
        StatusBar1->SetSimpleText(error.Message());
        Btn_Refresh->SetEnabled(true);
    }
}

void TFM_WDSInfo::MakeGroups() {
    Groups.Make(ChannelRequest, {"channel", VarsWdsInfoChannel, MVT_SV, 0, kChannelTimeout});
    ChannelRequest->BindLabel(WdsChannelRow::Channel, Lb_Channel);
    ChannelRequest->BindLabel(WdsChannelRow::Frequency, Lb_Band);
    Groups.Make(RefreshRequest, {"WDS refresh", VarsWdsInfoRefresh, MVT_SV, 0, kTimeout, true});
    RefreshRequest->BindComboBox(SingleRow::Value, IfGetInfo1);
    Groups.Make(TableRequest, {"WDS peers", VarsWdsInfoTable, MVT_UMV, 2, kTimeout, true});
    TableRequest->BindListView(WDS_ListView, true);
    TableRequest->SetStatusBar(StatusBar1);
    // The end of each walk, failed or not, arrives here and is the only place a started walk
    // re-enables Refresh.
    TableRequest->OnGetDone = [this](VkSNMPRequest2Controls*, VkSNMPError* result) { WdsListGetDone(result); };
    // The peers fill the list under the page's heading.
    for (VkSNMPRequest2Edits* group : {RefreshRequest, TableRequest}) Groups.Serves(*group, *Label1);
}



void TFM_WDSInfo::Btn_RefreshClick(ui::Component*) {
    // A null group means MakeGroups did not finish. A disabled button means a send or walk is
    // under way, so a second press does nothing.
    if (RefreshRequest == nullptr || !Btn_Refresh->Enabled()) return;
    StatusBar1->SetSimpleText(kRefreshing);
    Groups.BeginLoad();
    Groups.ReadFailedAgain();  // the channel, when the opening could not read it
    Btn_Refresh->SetEnabled(false);
    SendRefresh();
}

void TFM_WDSInfo::Btn_CloseClick(ui::Component*) { Close(); }

// The refresh command, then the walk of the table the device rebuilt.
void TFM_WDSInfo::SendRefresh() {
    WriteAction refresh(Groups, "Refresh");
    // The bound combo supplies the value the command writes, so it must sit on the "get" position
    // before Command runs.
    IfGetInfo1->SetItemIndex(kGetPosition);
    if (!refresh.Command(*RefreshRequest)) {
        // A time-out is named so; any other failure (a refusal) is not one.
        StatusBar1->SetSimpleText(refresh.EndText("", refresh.Stopped() ? kRefreshTimedOut : kRefreshRefused));
        Btn_Refresh->SetEnabled(true);
        return;
    }
    // A walk that cannot start leaves no pending answer to re-enable the button, so it is enabled
    // here.
    if (!Groups.StartRead(*TableRequest)) {
        StatusBar1->SetSimpleText(Groups.LoadText());
        Btn_Refresh->SetEnabled(true);
        return;
    }
    // Shown when the walk has only started; WdsListGetDone replaces it when the walk ends.
    StatusBar1->SetSimpleText(kRefreshed);
}

void TFM_WDSInfo::WdsListGetDone(VkSNMPError* result) {
    // On failure the walk's own text stays shown. On success it is replaced by the groups' end
    // text with kListed.
    StatusBar1->SetSimpleText(result->text);
    if (result->code == VK_OK) {
        FillWdsClientList();
        StatusBar1->SetSimpleText(Groups.EndText(kListed));
    }
    Btn_Refresh->SetEnabled(true);
}

void TFM_WDSInfo::FillWdsClientList() {
    std::vector<WalkedPeer> walked;
    // Each hidden row is read by its walk column positions into a WalkedPeer; WdsListRows turns
    // those into the rows ShowRows puts in the visible list.
    for (int i = 0; i < WDS_ListView->ItemCount(); ++i) {
        const ui::ListItem& row = *WDS_ListView->Item(i);
        walked.push_back({CellText(row, WdsRow::SsidIndex), CellText(row, WdsRow::MacAddress),
                          CellText(row, WdsRow::Authentication), CellText(row, WdsRow::Rssi),
                          CellText(row, WdsRow::Status)});
    }
    ShowRows(*WDS_ClientListView, WdsListRows(walked));
}
