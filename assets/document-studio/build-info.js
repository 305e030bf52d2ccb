window.__NUVRA_BUILD__ = {"assetHash":"sha256:f3dc58a67971b135224b66a90a6434c5943fe2b2ca898cc1bc9dcc47a996a091"};
