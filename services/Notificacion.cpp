/*
 * Schedules one fixed reminder 151,200 seconds ahead, if reminders are on and the platform has
 * notifications.
 */
#include "services/Notificacion.h"

#include "engine/platform/Platform.h"
#include "services/NofiManager.h"

void Notificacion::Notifi() {
  if (!RemindersOn(Prefs())) return;
  if (engine::Notifications* n = GetPlatform().notifications) n->Send({kHours * 3600.0, Titulo, Contenido, kSmallIconColor, 0});
}
