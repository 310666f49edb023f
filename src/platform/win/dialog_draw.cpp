// Dialogs drawn with Dear ImGui over the picture of the device on their host
// window. The model is the truth: every frame is built from it, and what the
// user does in a frame (a click, a list opened, closed or picked from) is kept
// as an action and carried out on the model once the frame is done, so the
// dialog procedure never runs inside a frame or inside Present.
//
// Frames are built for each mouse message (no GL needed) and for each
// present of the host, inside the device's Present through its overlay.
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <algorithm>
#include <cstdio>

#include "platform/d3d/d3d8.h"
#include "platform/win/controls_internal.h"

namespace {

// One kind for each model call ApplyActions can make. The drawing code queues these and leaves the
// model's state alone, apart from clearing closeRequested.
enum class ActionKind : uint8_t { Click, DropDown, Pick, CancelDrop, Close };

// For Close the window is the dialog; for the other kinds it is a control. The index has a meaning
// for Pick alone and is 0 otherwise.
struct Action {
    ActionKind kind;
    HWND window;
    int index;
};

// One context serves all hosts. EnsureContext makes it when first needed, and PlatDialogDrawEnd
// destroys it with the last dialog.
ImGuiContext* g_context = nullptr;
bool g_glReady = false;
// Stays set after a failed backend start, so later presents neither retry nor repeat the message.
// PlatDialogDrawEnd clears it, which gives the next dialog a new try.
bool g_glFailed = false;
// Time of the previous frame in nanoseconds; 0 means there was none, so no elapsed time is worked
// out.
uint64_t g_lastFrame = 0;
std::vector<Action> g_actions;

// Position and size come from the model in each frame, so the user may not move, resize or
// collapse the window.
constexpr ImGuiWindowFlags kDialogFlags =
    ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar |
    ImGuiWindowFlags_NoScrollWithMouse;

// Called from both the mouse path and the present path, since either can come first. Later calls
// return at once.
void EnsureContext() {
    if (g_context != nullptr) {
        return;
    }
    IMGUI_CHECKVERSION();
    g_context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Nothing is written to the working folder.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    ImGui::StyleColorsLight();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 0.0f;
    style.FrameRounding = 0.0f;
    style.FrameBorderSize = 1.0f;
    // An opaque background hides the picture behind the dialog, and lets DrawGroupBox blank out a
    // line with the same colour.
    style.Colors[ImGuiCol_WindowBg].w = 1.0f;
    // The default font's atlas, built here so frames can run without GL.
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // The pixels and sizes are not used afterwards. The call is made for its side effect, because
    // NewFrame needs a built atlas.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
}

void Queue(ActionKind kind, HWND window, int index = 0) {
    g_actions.push_back({kind, window, index});
}

// Carries out what the last frames queued. The list is swapped out first because a handler may
// open another dialog, whose nested loop queues and applies actions of its own; looping over
// g_actions itself would then break when it grows or is emptied.
void ApplyActions() {
    std::vector<Action> actions;
    actions.swap(g_actions);
    for (const Action& action : actions) {
        // Checked for each action, not once, because the handler of an earlier one may have
        // destroyed this window.
        if (PlatLiveWindow(action.window) == nullptr) {
            continue;
        }
        switch (action.kind) {
            case ActionKind::Click:
                PlatClickControl(action.window);
                break;
            case ActionKind::DropDown:
                PlatComboDropDown(action.window);
                break;
            case ActionKind::Pick:
                PlatPickComboItem(action.window, action.index);
                break;
            case ActionKind::CancelDrop:
                PlatComboCancelDrop(action.window);
                break;
            case ActionKind::Close:
                // Goes through DialogWindowProc, so the program's procedure sees WM_CLOSE first
                // and IDCANCEL next if it did not handle that.
                SendMessage(action.window, WM_CLOSE, 0, 0);
                break;
        }
    }
}

// Outlines the item ImGui handled last, two pixels outside it, so it must be called before another
// item is submitted.
void FocusFrame() {
    ImDrawList* drawList = ImGui::GetWindowDrawList();
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    drawList->AddRect(ImVec2(min.x - 2.0f, min.y - 2.0f), ImVec2(max.x + 2.0f, max.y + 2.0f),
                      ImGui::GetColorU32(ImGuiCol_NavHighlight));
}

// Draws straight into the window's draw list and submits no ImGui item, so the box cannot catch
// clicks meant for the radio buttons or lists inside it. Draw lists use display coordinates, hence
// the window position added to the control's own.
void DrawGroupBox(HWND box, const std::string& label) {
    ImDrawList* drawList = ImGui::GetWindowDrawList();
    const ImVec2 origin = ImGui::GetWindowPos();
    const float left = origin.x + static_cast<float>(box->x);
    const float top = origin.y + static_cast<float>(box->y + PLAT_DIALOG_CAPTION_HEIGHT);
    // The top edge runs through the middle of the label: with a 13 pixel font it lies 6.5 pixels
    // below the control's top.
    const float lineY = top + ImGui::GetFontSize() * 0.5f;
    drawList->AddRect(ImVec2(left, lineY),
                      ImVec2(left + static_cast<float>(box->clientWidth),
                             top + static_cast<float>(box->clientHeight)),
                      ImGui::GetColorU32(ImGuiCol_Border));
    const ImVec2 textAt(left + 6.0f, top);
    const ImVec2 size = ImGui::CalcTextSize(label.c_str());
    // Order matters here: the edge is drawn first, this patch then wipes it out behind the label,
    // and the text goes on top.
    drawList->AddRectFilled(ImVec2(textAt.x - 2.0f, textAt.y),
                            ImVec2(textAt.x + size.x + 2.0f, textAt.y + size.y),
                            ImGui::GetColorU32(ImGuiCol_WindowBg));
    drawList->AddText(textAt, ImGui::GetColorU32(ImGuiCol_Text), label.c_str());
}

// Buttons report a click through the queue; what they show comes from the record. A group box
// returns early and so gets no focus frame.
void DrawButton(HWND button, const PlatControl* record, const std::string& label) {
    switch (button->style & BS_TYPEMASK) {
        case BS_GROUPBOX:
            DrawGroupBox(button, label);
            return;
        case BS_AUTORADIOBUTTON: {
            // A smaller circle, so the label fits the control's width as a
            // dialog font's would.
            ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(4.0f, 1.0f));
            ImGui::PushStyleVar(ImGuiStyleVar_ItemInnerSpacing, ImVec2(3.0f, 4.0f));
            // The mark is read from the model. A click does not move it in this frame; that waits
            // until the queued Click has been applied.
            const bool clicked = ImGui::RadioButton(label.c_str(), record->check == BST_CHECKED);
            // Must match the two pushes above, and runs whether or not there was a click.
            ImGui::PopStyleVar(2);
            if (clicked) {
                Queue(ActionKind::Click, button);
            }
            break;
        }
        default: {
            const ImVec2 size(static_cast<float>(button->clientWidth),
                              static_cast<float>(button->clientHeight));
            if (ImGui::Button(label.c_str(), size)) {
                Queue(ActionKind::Click, button);
            }
            // Marks the button that PressDefault looks for when Enter is pressed.
            if ((button->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
                ImGui::GetWindowDrawList()->AddRect(ImGui::GetItemRectMin(),
                                                    ImGui::GetItemRectMax(),
                                                    ImGui::GetColorU32(ImGuiCol_Text));
            }
            break;
        }
    }
    // The focus is the model's, not ImGui's, so the frame is drawn by hand.
    if (GetFocus() == button) {
        FocusFrame();
    }
}

// The popup follows the model: it opens and closes by the user's clicks, and
// closes when the model closed the list (a pick, a key).
void DrawDropDownList(HWND combo, PlatControl* record) {
    const float width = static_cast<float>(combo->clientWidth);
    ImGui::SetNextItemWidth(width);
    // The open list takes what the control's height leaves below the closed one.
    const float listHeight = static_cast<float>(
        std::max(record->listHeight - PLAT_CLOSED_LIST_HEIGHT, PLAT_CLOSED_LIST_HEIGHT));
    // Equal minimum and maximum widths pin the list to the control's width. Its height may shrink
    // to fit a few items, and scrolls beyond listHeight.
    ImGui::SetNextWindowSizeConstraints(ImVec2(width, 0.0f), ImVec2(width, listHeight));
    const int count = static_cast<int>(record->items.size());
    // The selection can lie outside the list, for instance when it is empty; the closed control
    // then shows no text.
    const bool selected = record->selection >= 0 && record->selection < count;
    const char* preview = selected ? record->items[record->selection].text.c_str() : "";
    if (ImGui::BeginCombo("##list", preview)) {
        // The model has closed the list but ImGui's popup is still open. The popup is told to
        // close and no DropDown is queued, which would open the list again.
        if (record->closeRequested) {
            ImGui::CloseCurrentPopup();
        } else if (!record->dropped) {
            // Popup open, model closed: the user has just clicked the list open, and the model has
            // to be told.
            Queue(ActionKind::DropDown, combo);
        }
        for (int i = 0; i < count; ++i) {
            // The index as id keeps two items with the same text apart.
            ImGui::PushID(i);
            if (ImGui::Selectable(record->items[i].text.c_str(), i == record->selection)) {
                Queue(ActionKind::Pick, combo, i);
            }
            ImGui::PopID();
        }
        ImGui::EndCombo();
    } else if (record->dropped && !record->closeRequested) {
        // Popup closed while the model still has the list open and asked for nothing: the user
        // dismissed it, for example by clicking elsewhere.
        Queue(ActionKind::CancelDrop, combo);
    }
    // The request lasts one frame. Left set, it would close the list the next time the user opened
    // it.
    record->closeRequested = false;
    if (GetFocus() == combo) {
        FocusFrame();
    }
}

void DrawControl(HWND control) {
    PlatControl* record = PlatControlOf(control);
    const std::string label = PlatWithoutMnemonics(control->text);
    // The handle as id keeps controls apart that have equal labels, and above all the lists, which
    // share the label "##list".
    ImGui::PushID(control);
    ImGui::BeginDisabled(!IsWindowEnabled(control));
    // Control positions count from the client area, while ImGui counts from the window's top,
    // caption included. A control at y 0 therefore lands just under the caption.
    ImGui::SetCursorPos(ImVec2(static_cast<float>(control->x),
                               static_cast<float>(control->y + PLAT_DIALOG_CAPTION_HEIGHT)));
    switch (record->kind) {
        case PlatControlKind::Static:
            ImGui::TextUnformatted(label.c_str());
            break;
        case PlatControlKind::Button:
            DrawButton(control, record, label);
            break;
        case PlatControlKind::ComboBox:
            DrawDropDownList(control, record);
            break;
        case PlatControlKind::Dialog:
            break;
    }
    ImGui::EndDisabled();
    ImGui::PopID();
}

// Only the newest dialog takes input; older ones show, greyed, under it.
void DrawDialog(HWND dialog, bool takesInput) {
    // The model's y is the top of the client area, so the ImGui window starts one caption higher
    // and is one caption taller. With a caption of 20, a client top at 200 puts the window at 180.
    ImGui::SetNextWindowPos(ImVec2(static_cast<float>(dialog->x),
                                   static_cast<float>(dialog->y - PLAT_DIALOG_CAPTION_HEIGHT)));
    ImGui::SetNextWindowSize(
        ImVec2(static_cast<float>(dialog->clientWidth),
               static_cast<float>(dialog->clientHeight + PLAT_DIALOG_CAPTION_HEIGHT)));
    char name[320];
    // ImGui takes the id from "###" onwards. The dialog keeps its window state when its caption
    // changes, and two dialogs with the same caption stay separate.
    std::snprintf(name, sizeof name, "%s###dialog%p", dialog->text.c_str(),
                  static_cast<void*>(dialog));
    bool open = true;
    const bool hasCloseBox = (dialog->style & WS_SYSMENU) != 0;
    // When Begin returns false the contents can be skipped, but End must still be called.
    if (ImGui::Begin(name, hasCloseBox ? &open : nullptr, kDialogFlags)) {
        ImGui::BeginDisabled(!takesInput || !IsWindowEnabled(dialog));
        for (HWND control : PlatControlsOf(dialog)) {
            if (control->style & WS_VISIBLE) {
                DrawControl(control);
            }
        }
        ImGui::EndDisabled();
    }
    ImGui::End();
    // The close box is handled inside Begin, before BeginDisabled greys the contents, so an older
    // dialog's close box has to be ignored here.
    if (!open && takesInput) {
        Queue(ActionKind::Close, dialog);
    }
}

// Starts a frame and fills it with the host's dialogs, but leaves it open: the caller must finish
// with EndFrame or Render.
void BuildFrame(HWND host) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(std::max(host->clientWidth, 1)),
                            static_cast<float>(std::max(host->clientHeight, 1)));
    const uint64_t now = PlatNowNanoseconds();
    const double elapsed = g_lastFrame != 0 ? static_cast<double>(now - g_lastFrame) * 1e-9 : 0.0;
    // ImGui needs a positive step. The first frame gets 0.0001 s, and a pause of 2 s counts as 0.1
    // s.
    io.DeltaTime = static_cast<float>(std::clamp(elapsed, 1e-4, 0.1));
    g_lastFrame = now;
    ImGui::NewFrame();
    HWND newest = nullptr;
    for (HWND dialog : PlatOpenDialogs()) {
        if (PlatControlOf(dialog) != nullptr && PlatControlOf(dialog)->host == host &&
            (dialog->style & WS_VISIBLE)) {
            // The open dialogs are kept in opening order, so the last match is the newest. It must
            // be known before any is drawn, hence the two passes.
            newest = dialog;
        }
    }
    for (HWND dialog : PlatOpenDialogs()) {
        if (PlatControlOf(dialog) != nullptr && PlatControlOf(dialog)->host == host &&
            (dialog->style & WS_VISIBLE)) {
            DrawDialog(dialog, dialog == newest);
        }
    }
}

// A frame for input alone: EndFrame makes no draw data, so no GL is touched. Actions run after the
// frame is closed, because a handler may start a nested loop that builds frames itself.
void InputFrame(HWND host) {
    BuildFrame(host);
    ImGui::EndFrame();
    ApplyActions();
}

// The client area of the host is ImGui's display; on the drawable it is the
// centred rectangle the picture fills, so the draw data is mapped onto that.
void OverlayDraw(void* user, int drawableWidth, int drawableHeight) {
    // The host was handed over as a plain pointer in PlatDialogDrawStart, so it is checked again
    // at each present.
    HWND host = PlatLiveWindow(static_cast<HWND>(user));
    if (host == nullptr || drawableWidth <= 0 || drawableHeight <= 0 || g_glFailed) {
        return;
    }
    EnsureContext();
    if (!g_glReady) {
        // Done at the first draw and not in PlatDialogDrawStart, because the backend looks up its
        // GL functions here and needs a current GL context.
        if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
            g_glFailed = true;
            OutputDebugString("Controls: dialogs cannot be drawn (no OpenGL entry points)\n");
            return;
        }
        g_glReady = true;
    }
    ImGui_ImplOpenGL3_NewFrame();
    BuildFrame(host);
    // Render closes the frame. Actions queued by it stay in g_actions, since this runs inside
    // Present; PlatDialogRepaint applies them afterwards.
    ImGui::Render();
    ImDrawData* data = ImGui::GetDrawData();
    const int clientWidth = std::max(host->clientWidth, 1);
    const int clientHeight = std::max(host->clientHeight, 1);
    const RECT fit = PlatFitRect(drawableWidth, drawableHeight, clientWidth, clientHeight);
    const float scaleX = static_cast<float>(fit.right - fit.left) / static_cast<float>(clientWidth);
    const float scaleY =
        static_cast<float>(fit.bottom - fit.top) / static_cast<float>(clientHeight);
    // If an 800x600 client fills 1440x1080 at left 240 of a 1920x1080 drawable, the scale is 1.8,
    // DisplayPos.x is -133.3 and DisplaySize.x is 1066.7. Client x 0 then lands on (0 + 133.3) *
    // 1.8 = 240, the picture's left edge.
    data->DisplayPos =
        ImVec2(-static_cast<float>(fit.left) / scaleX, -static_cast<float>(fit.top) / scaleY);
    data->DisplaySize = ImVec2(static_cast<float>(drawableWidth) / scaleX,
                               static_cast<float>(drawableHeight) / scaleY);
    data->FramebufferScale = ImVec2(scaleX, scaleY);
    ImGui_ImplOpenGL3_RenderDrawData(data);
}

// Drops the GL side and keeps the ImGui context, so mouse frames go on working and the next
// OverlayDraw starts the backend again. The shutdown needs that context, so it has to come before
// PlatDialogDrawEnd.
void OverlayRelease(void*) {
    if (g_glReady) {
        ImGui_ImplOpenGL3_Shutdown();
        g_glReady = false;
    }
}

}  // namespace

void PlatDialogDrawStart(HWND host) {
    const PlatPresentOverlay overlay = {OverlayDraw, OverlayRelease, host};
    PlatSetPresentOverlay(host, &overlay);
}

void PlatDialogDrawStop(HWND host) {
    PlatSetPresentOverlay(host, nullptr);
}

// Called when no dialog is left. Pending actions are dropped and all state goes back to its start
// values, so the next dialog gets a new context and does not count the time in between.
void PlatDialogDrawEnd() {
    g_actions.clear();
    if (g_context != nullptr) {
        ImGui::DestroyContext(g_context);
        g_context = nullptr;
    }
    g_glReady = false;
    g_glFailed = false;
    g_lastFrame = 0;
}

// The message's position is in the host's client pixels, the same units BuildFrame sets as ImGui's
// display size, so it needs no scaling.
void PlatDialogMouse(HWND host, const MSG& msg) {
    EnsureContext();
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = ImVec2(static_cast<float>(GET_X_LPARAM(msg.lParam)),
                         static_cast<float>(GET_Y_LPARAM(msg.lParam)));
    // One frame to see where the pointer is, one for a button's change.
    InputFrame(host);
    // Stays -1 for messages that change no button, such as a move; these need just the first
    // frame.
    int button = -1;
    bool down = false;
    switch (msg.message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
            button = 0;
            down = msg.message == WM_LBUTTONDOWN;
            break;
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
            button = 1;
            down = msg.message == WM_RBUTTONDOWN;
            break;
        default:
            break;
    }
    // A second frame is built when the button really changes state. For a press at a new place,
    // the first frame finds the control under the pointer and the second presses it.
    if (button >= 0 && io.MouseDown[button] != down) {
        io.MouseDown[button] = down;
        InputFrame(host);
    }
}

// The present draws the dialogs through OverlayDraw and queues what it finds; applying comes
// second, once Present has returned.
void PlatDialogRepaint(HWND host) {
    PlatPresentAgain(host);
    ApplyActions();
}
