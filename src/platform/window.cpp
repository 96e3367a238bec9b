/*
 * Opens the SDL window with its renderer and turns SDL events into calls on an InputListener. The
 * constructor leaves a failure in error_, so error() has to be empty before renderer() or
 * pumpEvents is used. SDL gives positions in window points while the listener works in renderer
 * pixels; pixelsPerPoint links the two, for input in handle and for the text field in
 * showKeyboard.
 */
#include "platform/window.h"

#include <SDL.h>

#include "platform/log.h"

namespace talvero {
namespace {

// Shrinks but never enlarges, with one factor for both sides. A 1000 by 1840 design on a 1920 by
// 1000 desktop gets min(1, 1.92, 920 / 1840) = 0.5 and opens at 500 by 920.
Size fittedToDesktop(Size wanted) {
    constexpr double kRoomForTitleBar = 0.92;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return wanted;
    const double scale = std::min({1.0, desktop.w / wanted.w, desktop.h * kRoomForTitleBar / wanted.h});
    return {wanted.w * scale, wanted.h * scale};
}

std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        default: return std::nullopt;
    }
}

}  // namespace

Window::Window(const std::string& title, Size designSize, std::optional<Size> size) {
    // The hints come before video starts, as SDL reads some of them while it opens the subsystem
    // or the window.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // the first finger arrives as the mouse
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        const Size wanted = size.value_or(fittedToDesktop(designSize));
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(wanted.w), static_cast<int>(wanted.h), SDL_WINDOW_ALLOW_HIGHDPI);
    }
    if (window_) renderer_ = std::make_unique<Renderer>(*window_);
    if (!renderer_ || !renderer_->ready()) error_ = std::string("cannot open a window: ") + SDL_GetError();
    SDL_StopTextInput();
}

Window::~Window() {
    // The renderer is built on the window and has to go first; left to the member's own
    // destruction, it would outlive it.
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void Window::pumpEvents(InputListener& listener, Millis patience) {
    SDL_Event event;
    // SDL takes a negative timeout as waiting without end, so a negative patience has to become 0.
    if (!SDL_WaitEventTimeout(&event, static_cast<int>(std::max(patience, 0ms).count()))) return;
    do {
        handle(event, listener);
    } while (SDL_PollEvent(&event));
}

void Window::handle(const SDL_Event& event, InputListener& listener) {
    const auto inPixels = [this](int x, int y) { return Point{x, y} * pixelsPerPoint(); };
    const auto expose = [&] {
        renderer_->forgetFrame();
        listener.exposed();
    };
    switch (event.type) {
        case SDL_QUIT: exit(); break;  // also raised by SIGINT and SIGTERM
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                listener.pointerPressed(inPixels(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                listener.pointerReleased(inPixels(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: listener.pointerMoved(inPixels(event.motion.x, event.motion.y)); break;
        case SDL_KEYDOWN:
            // Printable keys have no Key and are dropped here; their text comes as SDL_TEXTINPUT.
            // Repeats of a held key pass through.
            if (const auto key = keyOf(event.key.keysym.sym)) listener.keyPressed(*key);
            break;
        case SDL_TEXTINPUT: listener.textEntered(event.text.text); break;
        case SDL_TEXTEDITING: listener.textComposed(event.edit.text); break;
        case SDL_APP_DIDENTERFOREGROUND: listener.activated(); break;
        // A device reset loses the textures and the frame as well, hence the fall-through.
        case SDL_RENDER_DEVICE_RESET: renderer_->forgetTextures(); [[fallthrough]];
        case SDL_RENDER_TARGETS_RESET: expose(); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // The new size goes out before exposed(), so a redraw can already use it.
                listener.resized(renderer_->size());
                expose();
            }
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) listener.activated();
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) expose();
            break;
        default: break;
    }
}

double Window::pixelsPerPoint() const {
    int width = 0;
    SDL_GetWindowSize(window_, &width, nullptr);
    // A 400-point window with 800 pixels gives 2. A width of 0 gives 1 instead of a division by
    // zero.
    return width > 0 ? renderer_->size().w / width : 1;
}

std::string Window::systemName() const {
    const std::string name = SDL_GetPlatform();
    return name == "iOS" ? "iPhone OS" : name;
}

void Window::keepAwake() {
    SDL_DisableScreenSaver();
}

void Window::runInBackground() {
    SDL_SetHint(SDL_HINT_AUDIO_CATEGORY, "playback");
}

void Window::openUrl(const std::string& url) {
    if (!isWebAddress(url) || SDL_OpenURL(url.c_str()) != 0) warn("cannot open " + url);
}

void Window::showKeyboard(const Rect& field) {
    const auto points = [this](double pixels) { return static_cast<int>(pixels / pixelsPerPoint()); };
    SDL_Rect area{points(field.x), points(field.y), points(field.w), points(field.h)};
    // The area is set first, so that the keyboard can be placed by it as it opens.
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void Window::hideKeyboard() {
    SDL_StopTextInput();
}

}  // namespace talvero
