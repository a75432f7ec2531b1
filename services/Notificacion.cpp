/*
 * Schedules one notification 42 * 3600 = 151200 seconds ahead, or none without notification
 * support.
 */
#include "services/Notificacion.h"

#include "engine/platform/Platform.h"

void Notificacion::Notifi() {
  if (engine::Notifications* n = GetPlatform().notifications) n->Send({kHours * 3600.0, Titulo, Contenido, kSmallIconColor, 0});
}
