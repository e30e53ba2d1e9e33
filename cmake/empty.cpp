// TODO(lead): remove once every layer has sources.
