// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/win32/Win32Window.h"

#include "platform/core/Raster.h"
#include "platform/core/Zoom.h"
#include "platform/win32/Guarded.h"
#include "platform/win32/TimingLog.h"
#include "platform/win32/Utf16.h"
#include "platform/win32/Win32Controls.h"
#include "platform/win32/Win32Picture.h"
#include "platform/win32/Win32Session.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace {

constexpr wchar_t WindowClass[] = L"PhysicsDemosForm";
// WS_CLIPCHILDREN keeps the painting of the picture off the controls, which are child windows
// lying over it.
constexpr DWORD FramedStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD ExtendedStyle = WS_EX_CONTROLPARENT;
// Drives the clock while Windows runs a loop of its own (moving, sizing, a menu).
constexpr UINT_PTR ModalTicks = 1;

// Called once, through the static in the window's constructor; the atom it returns then names the
// class for every window made.
ATOM RegisterWindowClass()
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW; // each window sets its own once made
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = WindowClass;
    // The program's icon, resource 1, in the sizes title bars and task bars draw it at.
    windowClass.hIcon = static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                        GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    return RegisterClassExW(&windowClass);
}

UINT DpiOf(HWND handle)
{
    // GetDpiForWindow gives 0 for a handle that is not valid; 96 then makes the scale 1 rather
    // than 0, which other methods divide by.
    const UINT dpi = GetDpiForWindow(handle);
    return dpi ? dpi : 96;
}

// The rectangles of a region, for a paint that copies only what is to be shown.
std::vector<RECT> RectanglesOf(HRGN region)
{
    // Asked without a buffer, GetRegionData tells the size in bytes that the header and its
    // rectangles need; the second call fills a buffer of that size. A failure of either gives an
    // empty list.
    const DWORD size = GetRegionData(region, 0, nullptr);
    std::vector<char> data(size);
    auto* header = reinterpret_cast<RGNDATA*>(data.data());
    if (size == 0 || !GetRegionData(region, size, header))
        return {};
    const auto* rects = reinterpret_cast<const RECT*>(header->Buffer);
    return {rects, rects + header->rdh.nCount};
}

// The rectangles of a region do not overlap, so their areas add up to the number of pixels in it.
// The width is widened before the multiplication, so the product is taken in 64 bits.
long long AreaOf(const std::vector<RECT>& rects)
{
    return std::accumulate(rects.begin(), rects.end(), 0LL, [](long long pixels, const RECT& rect) {
        return pixels + static_cast<long long>(rect.right - rect.left) * (rect.bottom - rect.top);
    });
}

// The window's key (platform/core/Keys.h) a key is, in any keyboard layout: by the character the
// key makes without Ctrl ('+' is Shift+3 on a Hungarian keyboard, '=' unshifted on an American
// one).
TKey KeyOf(const MSG& message)
{
    // These keys are told by their virtual key, without asking the layout; all others are told by
    // the character they make.
    switch (message.wParam) {
    case VK_ADD:
        return TKey::Plus;
    case VK_SUBTRACT:
        return TKey::Minus;
    case VK_NUMPAD0:
        return TKey::Zero;
    case VK_F11:
        return TKey::F11;
    case VK_ESCAPE:
        return TKey::Escape;
    default:
        break;
    }
    BYTE keys[256];
    if (!GetKeyboardState(keys))
        return TKey::Other;
    // With Ctrl down the layout would give a control character, such as 3 for Ctrl+C, instead of
    // the letter. Only this copy of the key states is changed, and Shift stays, as '+' may need
    // it.
    keys[VK_CONTROL] = keys[VK_LCONTROL] = keys[VK_RCONTROL] = 0;
    wchar_t typed[4] = {};
    // Bits 16 to 23 of a key message's lParam hold the scan code.
    const UINT scan = (static_cast<UINT>(message.lParam) >> 16) & 0xFF;
    // Flag 4: the keyboard's state (a dead key pending) is left as it was.
    if (ToUnicodeEx(static_cast<UINT>(message.wParam), scan, keys, typed, 4, 4, GetKeyboardLayout(0)) != 1)
        return TKey::Other;
    return KeyOfCharacter(typed[0]);
}

// Whether text is selected in the edit box `control`, which then copies it on Ctrl+C.
bool TextSelected(HWND control)
{
    wchar_t kind[16] = {};
    if (!control || !GetClassNameW(control, kind, 16) || lstrcmpiW(kind, L"Edit") != 0)
        return false;
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(control, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return start != end;
}

// The rows of `area` copied from the picture, as a top-down DIB of their own over its memory.
void ShowRows(HDC device, const TPicture& picture, const RECT& area)
{
    // The DIB described here begins at the area's first row, so the source y is 0 while the source
    // x is still area.left. For an area from row 40 to row 60, the pointer is moved 40 strides on
    // and the height is -20, negative for top-down. The width is the stride, not the visible
    // width, so that each row starts where the picture's does.
    BITMAPINFO rows{};
    rows.bmiHeader.biSize = sizeof rows.bmiHeader;
    rows.bmiHeader.biWidth = static_cast<LONG>(picture.Stride());
    rows.bmiHeader.biHeight = -(area.bottom - area.top);
    rows.bmiHeader.biPlanes = 1;
    rows.bmiHeader.biBitCount = 32;
    rows.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(device, area.left, area.top, static_cast<DWORD>(area.right - area.left),
                      static_cast<DWORD>(area.bottom - area.top), area.left, 0, 0,
                      static_cast<UINT>(area.bottom - area.top), picture.Bits() + area.top * picture.Stride(), &rows,
                      DIB_RGB_COLORS);
}

} // namespace

// The window is made with the default procedure and only then tied to this object, so messages
// sent during CreateWindowExW do not reach Receive. The DPI is read before MeasureFrame and
// LayOut, which both scale by it. LayOut has no controls yet, but makes the font that Adopt hands
// to each one added later.
TWin32Window::TWin32Window(TWin32Session& session, TWindowEvents& events)
    : session_(session)
    , events_(events)
{
    static const ATOM registered = RegisterWindowClass();
    const THoldBack holding(*this);
    handle_ = CreateWindowExW(ExtendedStyle, MAKEINTATOM(registered), L"", FramedStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    // Set before the procedure is, as Procedure finds the object through it.
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure));
    accessible_ = new TAccessible(handle_);
    dpi_ = DpiOf(handle_);
    session_.Add(*this);
    MeasureFrame();
    RECT client;
    GetClientRect(handle_, &client);
    clientDevice_ = {client.right, client.bottom};
    logicalClient_ = zoom::LogicalSize(client.right, client.bottom, PixelRatio());
    LayOut();
}

// The link to the object is cut before DestroyWindow, so the messages that call sends go to the
// default procedure and not to an object half gone. The handle is already null if the window was
// destroyed earlier, as WM_NCDESTROY clears it. The font is deleted after the child windows that
// draw with it are gone.
TWin32Window::~TWin32Window()
{
    session_.Remove(*this);
    accessible_->Disconnect();
    if (handle_) {
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
        DestroyWindow(handle_);
    }
    if (controlFont_)
        DeleteObject(controlFont_);
}

void TWin32Window::SetCaption(const std::string& caption)
{
    SetWindowTextW(handle_, Utf16(caption).c_str());
}

void TWin32Window::Describe(const std::string& name, const std::string& description)
{
    accessible_->Describe(0, name, description);
}

void TWin32Window::SetFont(const TFont& font)
{
    font_ = font;
    LayOut();
}

// An empty client rectangle is grown by the frame, so what comes out is the frame alone. The
// styles are read from the window as it stands, so a change of style must be made before this is
// asked.
SIZE TWin32Window::FrameAt(UINT dpi) const
{
    RECT frame{0, 0, 0, 0};
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(handle_, GWL_STYLE));
    const auto extended = static_cast<DWORD>(GetWindowLongPtrW(handle_, GWL_EXSTYLE));
    AdjustWindowRectExForDpi(&frame, style, FALSE, extended, dpi);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// The outer size is given for 96 DPI, so the frame at 96 DPI is taken off to find the client area,
// and SizeToLogical adds the frame of the real DPI. With a frame of 16 by 39, an outer 400 by 300
// holds 384 by 261; at 144 DPI and zoom 1 that is 576 by 392 device pixels. The position follows
// the screen's scale but not the zoom.
void TWin32Window::Place(const TRect& outer)
{
    designOuter_ = outer.Size();
    const SIZE frame = FrameAt(96);
    const TSize logical{std::max(1, outer.Width() - static_cast<int>(frame.cx)),
                        std::max(1, outer.Height() - static_cast<int>(frame.cy))};
    const THoldBack holding(*this);
    SizeToLogical(logical, {static_cast<LONG>(std::lround(outer.Left * Scale())),
                            static_cast<LONG>(std::lround(outer.Top * Scale()))});
}

void TWin32Window::SizeToLogical(TSize logical, POINT topLeft)
{
    const double ratio = PixelRatio();
    const SIZE client{std::lround(logical.Width * ratio), std::lround(logical.Height * ratio)};
    const SIZE frame = FrameAt(dpi_);
    const LONG width = client.cx + frame.cx;
    const LONG height = client.cy + frame.cy;
    // Kept on its screen: a window grown past the screen's edge is moved back, its caption first.
    MONITORINFO monitor{sizeof monitor, {}, {}, 0};
    if (GetMonitorInfoW(MonitorFromPoint(topLeft, MONITOR_DEFAULTTONEAREST), &monitor)) {
        const RECT& work = monitor.rcWork;
        // The lower bound is applied last, so it wins when the window is larger than the work
        // area. On one from 0 to 1920, a window 2000 wide asked for at 100 gives min(100, -80),
        // then max(0, -80), and stands at 0.
        topLeft.x = std::max(work.left, std::min(topLeft.x, work.right - width));
        topLeft.y = std::max(work.top, std::min(topLeft.y, work.bottom - height));
    }
    // Recorded before SetWindowPos, which sends WM_SIZE before it returns: ClientResized then
    // finds the size it knows and keeps the exact logical size, instead of working one out from
    // rounded pixels.
    logicalClient_ = logical;
    clientDevice_ = client;
    SetWindowPos(handle_, nullptr, topLeft.x, topLeft.y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    // The frame the system draws may differ from the one it computes for the DPI (under Wine, a
    // DPI it was told of and does not draw at): the size is corrected by what the client missed.
    RECT real;
    GetClientRect(handle_, &real);
    if (real.right != client.cx || real.bottom != client.cy) {
        // If 576 was wanted and the client came out 570 wide, the outer width is asked again 6
        // larger.
        SetWindowPos(handle_, nullptr, 0, 0, width + client.cx - real.right, height + client.cy - real.bottom,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        GetClientRect(handle_, &real);
    }
    // Where the system would not make it that size, the client area is what it made.
    if (real.right != client.cx || real.bottom != client.cy)
        ClientResized({real.right, real.bottom});
}

// In full screen or minimised, the rectangles do not describe the normal frame, so the last
// measure is kept. It is divided by Scale() and not by PixelRatio(), because the zoom does not
// enlarge the system's frame.
void TWin32Window::MeasureFrame()
{
    if (zoom_.FullScreen() || IsIconic(handle_))
        return;
    RECT outer, client;
    GetWindowRect(handle_, &outer);
    GetClientRect(handle_, &client);
    frame_ = {std::lround((outer.right - outer.left - client.right) / Scale()),
              std::lround((outer.bottom - outer.top - client.bottom) / Scale())};
}

TSize TWin32Window::OuterSize() const
{
    return {logicalClient_.Width + frame_.cx, logicalClient_.Height + frame_.cy};
}

// Focus() only remembers a control while the window is not active, so the focus is handed over
// here.
void TWin32Window::Show()
{
    ShowWindow(handle_, SW_SHOWNORMAL);
    SetForegroundWindow(handle_);
    if (focus_)
        ::SetFocus(focus_);
}

// One region for all the rectangles, made here, and one call to invalidate it: each call is a
// round trip to the system's window server, under Wine a request to wineserver.
void TWin32Window::ShowChanged(std::span<const TRect> changed)
{
    const double ratio = PixelRatio();
    changedRegion_.resize(sizeof(RGNDATAHEADER) + changed.size() * sizeof(RECT));
    auto* data = reinterpret_cast<RGNDATA*>(changedRegion_.data());
    // The bounds start as an empty rectangle, which UnionRect ignores, so after the loop they are
    // the union of the rectangles added.
    data->rdh = {sizeof(RGNDATAHEADER), RDH_RECTANGLES, static_cast<DWORD>(changed.size()), 0, {0, 0, 0, 0}};
    auto* rects = reinterpret_cast<RECT*>(data->Buffer);
    for (const TRect& rect : changed) {
        const TDeviceRect device = raster::Covering(rect, ratio);
        *rects = {device.Left, device.Top, device.Right, device.Bottom};
        UnionRect(&data->rdh.rcBound, &data->rdh.rcBound, rects++);
    }
    const HRGN region = ExtCreateRegion(nullptr, static_cast<DWORD>(changedRegion_.size()), data);
    // FALSE asks for no erasing, as Paint covers the whole invalid area itself.
    InvalidateRgn(handle_, region, FALSE);
    DeleteObject(region);
}

void TWin32Window::SetTabOrder(std::span<TNativeControl* const> controls)
{
    // Tab follows the stacking order of sibling windows: the first control goes to the top and
    // each next one directly below the one before it. A control that is not a TWin32Control makes
    // the cast throw.
    HWND previous = HWND_TOP;
    for (TNativeControl* control : controls) {
        const HWND handle = dynamic_cast<TWin32Control&>(*control).Handle();
        SetWindowPos(handle, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = handle;
    }
}

std::unique_ptr<TNativeLabel> TWin32Window::CreateLabel()
{
    const THoldBack holding(*this);
    return std::make_unique<TWin32Label>(*this);
}

// An edit box may send WM_COMMAND to its parent while it is being made; Receive drops those for as
// long as the hold lasts.
std::unique_ptr<TNativeEdit> TWin32Window::CreateEdit(TEditEvents& events)
{
    const THoldBack holding(*this);
    return std::make_unique<TWin32Edit>(*this, events);
}

std::unique_ptr<TNativeCheckBox> TWin32Window::CreateCheckBox(TCheckBoxEvents& events)
{
    const THoldBack holding(*this);
    return std::make_unique<TWin32CheckBox>(*this, events);
}

std::unique_ptr<TNativeSpinArrows> TWin32Window::CreateSpinArrows(TSpinEvents& events)
{
    const THoldBack holding(*this);
    return std::make_unique<TWin32SpinArrows>(*this, events);
}

// The list does not own the control. Laying it out at once gives it the current ratio and font;
// later changes reach it through LayOut.
void TWin32Window::Adopt(TWin32Control& control)
{
    controls_.push_back(&control);
    control.LayOut(PixelRatio(), controlFont_);
}

// The remembered focus is dropped too, or Show and Activated would give the focus to a window that
// is gone. It is matched by handle, so the control must still have its handle when it calls this.
void TWin32Window::Forget(TWin32Control& control)
{
    std::erase(controls_, &control);
    if (focus_ == control.Handle())
        focus_ = nullptr;
}

// SetFocus would activate the window the control is in, so in an inactive window the control is
// only remembered and gets the focus on activation.
void TWin32Window::Focus(HWND control)
{
    focus_ = control;
    if (GetActiveWindow() == handle_)
        ::SetFocus(control);
}

TWin32Control* TWin32Window::ControlOf(HWND handle) const
{
    const auto found = std::find_if(controls_.begin(), controls_.end(),
                                    [handle](const TWin32Control* control) { return control->Handle() == handle; });
    return found == controls_.end() ? nullptr : *found;
}

// The controls are given the new font before the old one is deleted, so none is left drawing with
// a deleted font. It must run after every change of DPI or zoom, since both the bounds and the
// font depend on the ratio.
void TWin32Window::LayOut()
{
    const double ratio = PixelRatio();
    const HFONT made = CreateFontW(-std::lround(PixelHeight(font_.Size) * ratio), 0, 0, 0,
                                   (font_.Style & fsBold) ? FW_BOLD : FW_NORMAL, (font_.Style & fsItalic) != 0,
                                   (font_.Style & fsUnderline) != 0, (font_.Style & fsStrikeOut) != 0, DEFAULT_CHARSET,
                                   OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                   Utf16(font_.Name).c_str());
    for (TWin32Control* control : controls_)
        control->LayOut(ratio, made);
    if (controlFont_)
        DeleteObject(controlFont_);
    controlFont_ = made;
}

// Sizes the window set itself are already in clientDevice_ and stop at the comparison. What goes
// on is a size from outside, such as a user's drag, and the form hears of it unless a hold is on.
void TWin32Window::ClientResized(SIZE device)
{
    if (device.cx == clientDevice_.cx && device.cy == clientDevice_.cy)
        return;
    clientDevice_ = device;
    logicalClient_ = zoom::LogicalSize(device.cx, device.cy, PixelRatio());
    if (!Holding())
        events_.WindowResized();
}

// Of the suggested rectangle only the corner is used: the size comes from the logical client,
// which stays the same. At zoom 1, 800 by 600 goes from as many device pixels at 96 DPI to 1200 by
// 900 at 144. The new DPI is stored first because PixelRatio() reads it, and the form is told
// after the hold, when size and controls agree.
void TWin32Window::DpiChanged(UINT dpi, const RECT& suggested)
{
    if (dpi == dpi_)
        return;
    dpi_ = dpi;
    {
        const THoldBack holding(*this);
        SizeToLogical(logicalClient_, {suggested.left, suggested.top});
        LayOut();
    }
    events_.WindowResized();
}

// Before any control: the zoom's keys, then the form's (but Ctrl+C where text is selected).
bool TWin32Window::Shortcut(const MSG& message)
{
    if (message.message != WM_KEYDOWN)
        return false;
    // The high bit of GetKeyState, seen as a negative value, means the key is down.
    const TKeyModifiers modifiers{GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_MENU) < 0, GetKeyState(VK_SHIFT) < 0};
    const TKey key = KeyOf(message);
    if (const std::optional<TZoomCommand> command = zoom_.CommandFor(key, modifiers)) {
        // A zoom key counts as used even when Carry changes nothing, for instance at the end of
        // the zoom's range.
        Carry(*command);
        return true;
    }
    if (key == TKey::C && modifiers.Control && TextSelected(GetFocus()))
        return false;
    // False leaves the key to the control that has the focus.
    return !Holding() && events_.KeyPressed(key, modifiers);
}

void TWin32Window::SavePicture(const TPicture& picture, const std::string& name, const std::string& setup)
{
    SavePictureAs(handle_, picture, name, setup);
}

void TWin32Window::CopyPicture(const TPicture& picture, const std::string& setup)
{
    CopyPictureToClipboard(handle_, picture, setup);
}

// The place and size are noted before Apply, while the window still has them, and not in full
// screen, where they would overwrite what LeaveFullScreen goes back to. Once the command is
// applied PixelRatio() gives the new ratio, and each branch fits the window or its logical size to
// it. The form is told once, after the hold.
bool TWin32Window::Carry(TZoomCommand command)
{
    const bool wasFullScreen = zoom_.FullScreen();
    if (!wasFullScreen) {
        beforeFullScreen_ = logicalClient_;
        GetWindowRect(handle_, &placeBeforeFullScreen_);
    }
    if (!zoom_.Apply(command))
        return false;
    {
        const THoldBack holding(*this);
        if (zoom_.FullScreen() && !wasFullScreen) {
            EnterFullScreen();
        } else if (wasFullScreen && !zoom_.FullScreen()) {
            LeaveFullScreen();
        } else if (IsZoomed(handle_)) {
            // Maximised, the window keeps its room; what it holds is more or less of the form.
            logicalClient_ = zoom::LogicalSize(clientDevice_.cx, clientDevice_.cy, PixelRatio());
        } else {
            RECT outer;
            GetWindowRect(handle_, &outer);
            // An ordinary window keeps its logical size and its corner, and grows or shrinks in
            // device pixels.
            SizeToLogical(logicalClient_, {outer.left, outer.top});
        }
        LayOut();
    }
    events_.WindowResized();
    return true;
}

void TWin32Window::SetZoom(double zoom)
{
    // In full screen the zoom is the one fitted to the screen, so a zoom set from outside is
    // ignored there.
    if (zoom == zoom_.Zoom() || zoom_.FullScreen())
        return;
    zoom_.Set(zoom);
    {
        const THoldBack holding(*this);
        RECT outer;
        GetWindowRect(handle_, &outer);
        SizeToLogical(logicalClient_, {outer.left, outer.top});
        LayOut();
    }
    events_.WindowResized();
}

// Carry calls this after the zoom's state has turned to full screen, so MeasureFrame already
// leaves the frame alone. The steps depend on each other: the design size may come from
// OuterSize(), which needs frame_ before it is zeroed, and the logical client needs the ratio that
// Fit has set.
void TWin32Window::EnterFullScreen()
{
    if (IsZoomed(handle_))
        ShowWindow(handle_, SW_RESTORE);
    MONITORINFO monitor{sizeof monitor, {}, {}, 0};
    GetMonitorInfoW(MonitorFromWindow(handle_, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& screen = monitor.rcMonitor;
    const SIZE device{screen.right - screen.left, screen.bottom - screen.top};
    const TSize design = designOuter_.Empty() ? OuterSize() : designOuter_;
    // The screen is measured in logical pixels without the zoom: 2880 by 1620 at 144 DPI is 1920
    // by 1080.
    zoom_.Fit(zoom::Fit(device.cx / Scale(), device.cy / Scale(), design));
    styleBeforeFullScreen_ = GetWindowLongPtrW(handle_, GWL_STYLE);
    SetWindowLongPtrW(handle_, GWL_STYLE, (styleBeforeFullScreen_ & ~WS_OVERLAPPEDWINDOW) | WS_POPUP);
    logicalClient_ = zoom::LogicalSize(device.cx, device.cy, PixelRatio());
    clientDevice_ = device;
    frame_ = {0, 0};
    // A changed style takes effect on the frame only with SWP_FRAMECHANGED. The client size was
    // recorded above, so the WM_SIZE this sends changes nothing.
    SetWindowPos(handle_, HWND_TOP, screen.left, screen.top, device.cx, device.cy, SWP_FRAMECHANGED | SWP_NOACTIVATE);
}

// The style goes back first, because SizeToLogical asks FrameAt for the frame of the style in
// force. The logical size is restored rather than the old outer size, so the window fits the zoom
// that holds now.
void TWin32Window::LeaveFullScreen()
{
    SetWindowLongPtrW(handle_, GWL_STYLE, styleBeforeFullScreen_);
    SetWindowPos(handle_, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SizeToLogical(beforeFullScreen_, {placeBeforeFullScreen_.left, placeBeforeFullScreen_.top});
}

// WM_ACTIVATE does not go on to the default procedure, which would give the focus to the window
// itself. The control that had it is remembered on the way out and gets it back on the way in.
void TWin32Window::Activated(bool active)
{
    if (!active) {
        const HWND focused = GetFocus();
        if (focused && IsChild(handle_, focused))
            focus_ = focused;
        return;
    }
    if (focus_)
        ::SetFocus(focus_);
    if (!Holding())
        events_.WindowActivated();
}

// The form repaints what it must before painting begins, so that what it invalidates on the way
// is painted in the same pass. The device context BeginPaint gives is clipped to what is
// invalid: one copy of the bounds writes only the pixels that changed.
void TWin32Window::Paint()
{
    events_.BeforeShowing();
    if (TimingLogged()) {
        // The update region is read before BeginPaint, which marks it as painted and leaves it
        // empty.
        const HRGN region = CreateRectRgn(0, 0, 0, 0);
        GetUpdateRgn(handle_, region, FALSE);
        LogTiming("painted", AreaOf(RectanglesOf(region)));
        DeleteObject(region);
    }
    PAINTSTRUCT paint;
    const HDC device = BeginPaint(handle_, &paint);
    const TPicture& picture = events_.Picture();
    const RECT held{0, 0, picture.Width(), picture.Height()};
    RECT shown;
    if (IntersectRect(&shown, &paint.rcPaint, &held))
        ShowRows(device, picture, shown);
    // Beyond the picture (a client area a pixel larger at a fractional ratio): the window's colour.
    const RECT& area = paint.rcPaint;
    const HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    // With a picture of 800 by 600 and an area to paint of 801 by 601, this is the column at 800
    // and the next the row at 600. Where the picture reaches past the area, left is not less than
    // right, and the rectangle counts as empty.
    const RECT right{std::max(area.left, held.right), area.top, area.right, area.bottom};
    const RECT below{area.left, std::max(area.top, held.bottom), area.right, area.bottom};
    if (!IsRectEmpty(&right))
        FillRect(device, &right, face);
    if (!IsRectEmpty(&below))
        FillRect(device, &below, face);
    EndPaint(handle_, &paint);
}

// There is no object before the constructor has tied one to the window or after the destructor has
// untied it; the default procedure answers then.
LRESULT CALLBACK TWin32Window::Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* window = reinterpret_cast<TWin32Window*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
    if (!window)
        return DefWindowProcW(handle, message, wParam, lParam);
    return Guarded([&] { return window->Receive(message, wParam, lParam); });
}

// A case that returns has answered the message; one that breaks leaves it to the default procedure
// at the end.
LRESULT TWin32Window::Receive(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        return 1; // every pixel comes from the picture
    case WM_LBUTTONDOWN:
        // The controls are windows of their own: a press here is on the picture.
        if (!Holding())
            events_.PictureClicked();
        return 0;
    case WM_SIZE:
        // A minimised window reports a client area of 0 by 0; the form keeps its last size
        // instead.
        if (wParam != SIZE_MINIMIZED) {
            MeasureFrame();
            ClientResized({LOWORD(lParam), HIWORD(lParam)});
        }
        return 0;
    case WM_DPICHANGED:
        DpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_GETMINMAXINFO:
        // Any size a program gives it; a user's drag is held to the system's least by the frame.
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {1, 1};
        return 0;
    case WM_ACTIVATE:
        Activated(LOWORD(wParam) != WA_INACTIVE);
        return 0;
    case WM_SETFOCUS:
        if (focus_)
            ::SetFocus(focus_);
        return 0;
    case WM_COMMAND:
        if (TWin32Control* control = ControlOf(reinterpret_cast<HWND>(lParam)); control && !Holding())
            control->Commanded(HIWORD(wParam));
        return 0;
    case WM_NOTIFY: {
        const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
        // Unlike WM_COMMAND, these are passed on during a hold too. The answer is optional: 0 is
        // an answer like any other, and only an empty one goes on to the default procedure.
        if (TWin32Control* control = ControlOf(header.hwndFrom))
            if (const auto answer = control->Notified(header))
                return *answer;
        break;
    }
    case WM_GETOBJECT:
        if (const LRESULT answer = accessible_->Answer(wParam, lParam))
            return answer;
        break;
    case WM_ENTERSIZEMOVE:
    case WM_ENTERMENULOOP:
        // The default procedure runs these loops, so the program's own loop does not get to wait
        // on the session's wake-up. The timer ticks every 10 ms at best and arrives as WM_TIMER,
        // which runs the ticks due; the break lets the default procedure have the message as well.
        SetTimer(handle_, ModalTicks, USER_TIMER_MINIMUM, nullptr);
        break;
    case WM_EXITSIZEMOVE:
    case WM_EXITMENULOOP:
        KillTimer(handle_, ModalTicks);
        break;
    case WM_TIMER:
        if (wParam == ModalTicks) {
            session_.RunDueTicks();
            return 0;
        }
        break;
    case WM_CLOSE:
        // Closing only hides the window. It is destroyed with its object, so it can be shown again
        // until then.
        ShowWindow(handle_, SW_HIDE);
        if (quitOnClose_)
            PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY: {
        // This is the last message a window gets. Clearing the handle makes Holding() true, so the
        // form hears nothing more, and keeps the destructor from destroying the window again; the
        // copy is needed for the default procedure.
        const HWND going = handle_;
        handle_ = nullptr;
        return DefWindowProcW(going, message, wParam, lParam);
    }
    default:
        break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

std::unique_ptr<TNativeWindow> CreateNativeWindow(TWindowEvents& events)
{
    return std::make_unique<TWin32Window>(TWin32Session::Instance(), events);
}
