#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/platform/Network.h"

namespace engine {
class Button;
class InputField;
class Label;
class Object;
}  // namespace engine

// The problem report: a contact and a description, posted as a form of two fields to the configured
// endpoint when the device is online. The form says that it is sending, confirms only once the endpoint
// has taken the report (a 2xx answer), and on any failure says why and keeps the typed texts for another
// try. One report at a time; the frame never waits for it.
class Reporte : public engine::Behaviour {
 public:
  engine::InputField* correo = nullptr;
  engine::InputField* descirpcion = nullptr;
  std::string txtcorreo;  // the texts of the last report sent
  std::string txtdescri;
  engine::Object* PanelInternet = nullptr;  // offline
  engine::Object* enviadoPanel = nullptr;   // the endpoint took it
  std::string Base_Url;
  std::string contactField, descriptionField;  // the names the endpoint's form expects
  engine::Object* sendingPanel = nullptr;
  engine::Object* emptyPanel = nullptr;  // asks for a description: an empty one is not sent
  // Why the last report did not arrive: one child per reason, named by its label key (FailureKey), a
  // label "Codigo" for the answer's status, and whatever else the panel shows.
  engine::Object* failurePanel = nullptr;
  engine::Button* sendButton = nullptr;

  void OnEnable() override { CheckPanel(); }
  void Enviar();
  void CheckPanel();
  bool CheckedInternet();
  bool Sending() const { return sending_; }
  // The label key that says why a report did not arrive.
  static const char* FailureKey(const engine::HttpResult& result);

 private:
  engine::Routine Post(std::string contact, std::string description);
  bool sending_ = false;
};
