// A module with DRAVLEN's resources and nothing else, for the resource tests to load by name.
