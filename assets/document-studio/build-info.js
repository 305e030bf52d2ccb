window.__NUVRA_BUILD__ = {"assetHash":"sha256:c82635b9ec44cdab0b36df00a19110cae135036d05fa6566802b14864c32a93f"};
