window.__NUVRA_BUILD__ = {"assetHash":"sha256:ffc41a0edf505a94ca7c0995d2c97035324555207655074bc25f0bdfc0d60a59"};
