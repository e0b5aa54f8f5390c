/*
 * A weston module for the tests: on SIGUSR2 it asks the window whose title is written in the
 * file $ELEMRA_CLOSE_REQUEST to close, as a close box drawn by the compositor does. Weston's
 * headless backend has no input devices, so there is no other way to close a native Wayland
 * window from outside its program. Loaded with weston --modules=/absolute/path/to/it.so.
 */
#include <libweston-desktop/libweston-desktop.h>
#include <libweston/libweston.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wayland-server.h>

struct closer {
    struct weston_compositor *compositor;
    const char *request;
};

static int close_titled(int signal_number, void *data) {
    (void)signal_number;
    const struct closer *closer = data;
    char wanted[256] = "";
    FILE *file = fopen(closer->request, "r");
    if (file == NULL) {
        return 0;
    }
    if (fgets(wanted, sizeof wanted, file) != NULL) {
        wanted[strcspn(wanted, "\n")] = '\0';
    }
    fclose(file);
    struct weston_view *view;
    wl_list_for_each(view, &closer->compositor->view_list, link) {
        if (!weston_surface_is_desktop_surface(view->surface)) {
            continue;
        }
        struct weston_desktop_surface *surface =
            weston_surface_get_desktop_surface(view->surface);
        const char *title = weston_desktop_surface_get_title(surface);
        if (title != NULL && strcmp(title, wanted) == 0) {
            weston_desktop_surface_close(surface);
            break;
        }
    }
    return 0;
}

WL_EXPORT int wet_module_init(struct weston_compositor *compositor, int *argc, char *argv[]) {
    (void)argc;
    (void)argv;
    static struct closer closer;
    closer.compositor = compositor;
    closer.request = getenv("ELEMRA_CLOSE_REQUEST");
    if (closer.request == NULL) {
        return -1;
    }
    struct wl_event_loop *loop = wl_display_get_event_loop(compositor->wl_display);
    return wl_event_loop_add_signal(loop, SIGUSR2, close_titled, &closer) != NULL ? 0 : -1;
}
