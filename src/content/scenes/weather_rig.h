#pragma once

namespace kavit {

class Object;

/// Snow and rain, the sound of each weather, and the button that changes it.
void AddWeather(Object& mainCamera, Object& sceneButtons);

}  // namespace kavit
