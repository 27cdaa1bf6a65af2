/*
 * Spends a scaled pause in the application's message wait, which leaves input waiting, until the
 * end tick passes or the application is terminated.
 */
#include "pages/common/painting_pause.h"

#include "platform/os/clock.h"
#include "platform/ui/application.h"

void PausePainting(int milliseconds) {
    ui::Application* app = ui::Application::Instance();
    if (app == nullptr) return;
    const uint64_t end = os::TickCount() + static_cast<uint64_t>(os::Scaled(milliseconds));
    for (uint64_t now = os::TickCount(); now < end && !app->Terminated(); now = os::TickCount())
        app->WaitForMessagesExceptInput(static_cast<int>(end - now));
}
