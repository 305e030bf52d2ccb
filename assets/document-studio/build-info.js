window.__NUVRA_BUILD__ = {"assetHash":"sha256:c6f6137c0b462e36ddef545a3866ee4cbd8845f235a82d22c4d091cdf58a019f"};
