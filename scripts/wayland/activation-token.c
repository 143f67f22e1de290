/* Prints an xdg-activation token of the compositor, as a desktop's launcher
   hands one to a program it starts (XDG_ACTIVATION_TOKEN). */
#include <stdio.h>
#include <string.h>
#include <wayland-client.h>

#include "xdg-activation-v1.h"

static struct xdg_activation_v1 *activation;
static char token[256];

/* Runs once for each global the registry announces; it keeps just the activation manager, bound at
   version 1, and passes over the rest. */
static void global(void *data, struct wl_registry *registry, uint32_t name, const char *interface, uint32_t version) {
  (void)data;
  (void)version;
  if (!strcmp(interface, xdg_activation_v1_interface.name))
    activation = wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1);
}
static void global_remove(void *data, struct wl_registry *registry, uint32_t name) {
  (void)data;
  (void)registry;
  (void)name;
}
static const struct wl_registry_listener registry_listener = {global, global_remove};

static void done(void *data, struct xdg_activation_token_v1 *t, const char *value) {
  (void)data;
  (void)t;
  /* The event's string belongs to the library and is gone after the handler, so it is copied; a
     value over 255 characters would be cut. */
  snprintf(token, sizeof token, "%s", value);
}
static const struct xdg_activation_token_v1_listener token_listener = {done};

int main(void) {
  struct wl_display *display = wl_display_connect(NULL);
  if (!display) return 1;
  struct wl_registry *registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registry_listener, NULL);
  /* The globals come as events, so activation is still null until this round trip has run the
     handler. */
  wl_display_roundtrip(display);
  if (!activation) return 2;
  struct xdg_activation_token_v1 *t = xdg_activation_v1_get_activation_token(activation);
  xdg_activation_token_v1_add_listener(t, &token_listener, NULL);
  xdg_activation_token_v1_commit(t);
  /* A filled token ends the wait; after ten round trips without one the program gives up with exit
     code 3. */
  for (int i = 0; i < 10 && !token[0]; ++i) wl_display_roundtrip(display);
  if (!token[0]) return 3;
  puts(token);
  return 0;
}
