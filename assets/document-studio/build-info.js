window.__NUVRA_BUILD__ = {"assetHash":"sha256:765890200bf1281ace4aa035a0b5e0f933919d6000cc44c2042f23e8aab0fd2f"};
