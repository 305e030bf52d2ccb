window.__NUVRA_BUILD__ = {"assetHash":"sha256:5e7435b4d1c75d36f7078dad11e8b3975bc1622ea62fccf38862e51fc8476819"};
