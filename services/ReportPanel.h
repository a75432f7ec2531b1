#pragma once

namespace engine {
class Object;
}

// The problem report form as a modal panel, hidden: a contact field, a description field, the send and
// close controls, what the form is doing (offline, sending, why a report did not arrive), the
// confirmation once it arrived and a link to the policy. Its root is "Panel Reporte", holding `Reporte`.
engine::Object& BuildReportPanel(engine::Object& parent);

inline constexpr const char* kReportPanel = "Panel Reporte";
